/*
 * Launches a bullet once along its own right direction, leaves the flight to physics, and ends it
 * through destroyBullet, reached from the trigger or from the timer.
 */
#include "enemies/RatShot.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/LevelHero.h"

namespace triada {

void RatShot::start() {
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    Vec3 right = transform().right();
    if (rb) rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void RatShot::update() {
    // Each frame arms another timer; the one from the first frame runs out first, so the seven
    // seconds count from there.
    invoke(&RatShot::destroyBullet, kLifetime);
}

void RatShot::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    LevelHero* hero = o.getComponent<LevelHero>();
    if (hero) hero->TakeDamage1(daamage1);
    // Other colliders leave the bullet flying.
    if (hero || o.compareTag("Ground")) destroyBullet();
}

void RatShot::destroyBullet() {
    destroy(gameObject());
}

void RatShot::describe(TypeRegistry& r) {
    r.add<RatShot>("BulletRat", [](TypeRegistry::Builder<RatShot>& b) {
        b.field("speed", &RatShot::speed)
            .field("rb", &RatShot::rb)
            .field("daamage1", &RatShot::daamage1)
            .method("destroyBullet", &RatShot::destroyBullet);
    });
}

} // namespace triada
