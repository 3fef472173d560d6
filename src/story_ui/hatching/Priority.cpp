/*
 * Keeps a hatched creature hopping by checking the ground under its feet every frame and renewing
 * its upward speed on contact.
 */
#include "story_ui/hatching/Priority.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

void Priority::start() {
    // update works through both references, so they have to be fetched before it runs.
    rb = gameObject().getComponent<Rigidbody2D>();
    rb.setLabel("rb (the creature's own Rigidbody2D)");
    anim = gameObject().getComponent<Animator>();
    anim.setLabel("anim (the creature's own Animator)");
}

void Priority::update() {
    auto* physics = engine().module<PhysicsWorld>();
    Vec3 feet = feetpos->position();
    // A circle around feetpos stands in for contact; an empty overlap list, or no physics module,
    // means airborne.
    isGrounded = physics &&
                 !physics->overlapCircle(Vec2(feet.x, feet.y), checkRadius, static_cast<unsigned>(whatIsGround))
                      .empty();
    if (isGrounded) {
        anim->setBool("Jump", true);
        // Replaces the whole velocity: with jumpForce 5 the creature leaves at (0, 5) whatever its
        // fall speed was.
        rb->setVelocity(Vec2(0, float(jumpForce)));
    } else {
        anim->setBool("Jump", false);
    }
}

void Priority::describe(TypeRegistry& r) {
    r.add<Priority>("Priority", [](TypeRegistry::Builder<Priority>& b) {
        b.field("rb", &Priority::rb)
            .field("isGrounded", &Priority::isGrounded)
            .field("feetpos", &Priority::feetpos)
            .field("checkRadius", &Priority::checkRadius)
            .field("whatIsGround", &Priority::whatIsGround)
            .field("jumpForce", &Priority::jumpForce);
    });
}

} // namespace triada
