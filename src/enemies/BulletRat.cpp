#include "enemies/BulletRat.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/LevelHero.h"

namespace triada {

void BulletRat::start() {
    // A body set in the scene wins; the object's own is the fallback.
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    Vec3 right = transform().right();
    if (rb) rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void BulletRat::update() {
    // Asked for again on each frame; the request from the first update falls due first and sets
    // the 7 s limit.
    invoke(&BulletRat::destroyBullet, kLifetime);
}

void BulletRat::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    LevelHero* hero = o.getComponent<LevelHero>();
    if (hero) hero->TakeDamage1(daamage1);
    if (hero || o.compareTag("Ground")) destroyBullet();
}

void BulletRat::destroyBullet() {
    destroy(gameObject());
}

void BulletRat::describe(TypeRegistry& r) {
    r.add<BulletRat>("BulletRat", [](TypeRegistry::Builder<BulletRat>& b) {
        b.field("speed", &BulletRat::speed)
            .field("rb", &BulletRat::rb)
            .field("daamage1", &BulletRat::daamage1)
            .method("destroyBullet", &BulletRat::destroyBullet);
    });
}

} // namespace triada
