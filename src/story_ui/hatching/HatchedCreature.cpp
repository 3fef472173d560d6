/*
 * Makes a creature hop in place: each frame tests for ground at its feet and, on contact, launches
 * it upwards again.
 */
#include "story_ui/hatching/HatchedCreature.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

void HatchedCreature::start() {
    rb = gameObject().getComponent<Rigidbody2D>();
    rb.setLabel("rb (the creature's own Rigidbody2D)");
    anim = gameObject().getComponent<Animator>();
    anim.setLabel("anim (the creature's own Animator)");
}

void HatchedCreature::update() {
    auto* physics = engine().module<PhysicsWorld>();
    Vec3 feet = feetpos->position();
    // An overlap reported within checkRadius of the feet counts as ground. Without a physics
    // module the test yields false and no hop is started.
    isGrounded = physics &&
                 !physics->overlapCircle(Vec2(feet.x, feet.y), checkRadius, static_cast<unsigned>(whatIsGround))
                      .empty();
    if (isGrounded) {
        anim->setBool("Jump", true);
        // The velocity is set, not added, so several frames on the ground do not build up speed; x
        // is cleared as well.
        rb->setVelocity(Vec2(0, float(jumpForce)));
    } else {
        anim->setBool("Jump", false);
    }
}

void HatchedCreature::describe(TypeRegistry& r) {
    r.add<HatchedCreature>("Priority", [](TypeRegistry::Builder<HatchedCreature>& b) {
        b.field("rb", &HatchedCreature::rb)
            .field("isGrounded", &HatchedCreature::isGrounded)
            .field("feetpos", &HatchedCreature::feetpos)
            .field("checkRadius", &HatchedCreature::checkRadius)
            .field("whatIsGround", &HatchedCreature::whatIsGround)
            .field("jumpForce", &HatchedCreature::jumpForce);
    });
}

} // namespace triada
