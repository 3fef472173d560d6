#include "enemies/BulletRat.h"

#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

namespace {
// Hurts the hero of that kind on the object; returns whether it carried one.
template <class Hero> bool hurt(GameObject& o, int damage) {
    Hero* h = o.getComponent<Hero>();
    if (h) h->TakeDamage1(damage);
    return h != nullptr;
}
} // namespace

void BulletRat::start() {
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    Vec3 right = transform().right();
    if (rb) rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void BulletRat::update() {
    invoke(&BulletRat::destroyBullet, kLifetime);
}

void BulletRat::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (hurt<ArtScript>(o, daamage1) || hurt<KiraScript>(o, daamage1) || hurt<FillScript>(o, daamage1) ||
        o.compareTag("Ground"))
        destroyBullet();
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
