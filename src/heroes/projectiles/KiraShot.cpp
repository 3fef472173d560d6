/*
 * Derives a shot's velocity from its facing, leaves the damage sum to KiraShotDamage, and has
 * update() schedule the object's own destruction after kLifetime.
 */
#include "heroes/projectiles/KiraShot.h"

#include "platform/core/Transform.h"

namespace triada {

int KiraShot::damageFor(int base, const Boosts& boosts) {
    return KiraShotDamage::of(base, boosts);
}

Vec2 KiraShot::flight() const {
    Vec3 right = transform().right();
    return Vec2(right.x, right.y) * speed;
}

void KiraShot::update() {
    invoke(&KiraShot::destroyBullet, kLifetime);
}

void KiraShot::destroyBullet() {
    destroy(gameObject());
}

} // namespace triada
