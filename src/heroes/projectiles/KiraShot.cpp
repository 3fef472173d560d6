/*
 * Provides the damage sum, flight velocity and timed removal that Kira's shots share; damageFor
 * touches no object state, so its result depends only on its arguments.
 */
#include "heroes/projectiles/KiraShot.h"

#include "platform/core/Transform.h"

namespace triada {

namespace {
constexpr int kLevelBonusFrom = 8;
constexpr int kLevelBonusUpTo = 34; // damage at or below this takes the level bonus
constexpr int kLevelBonus = 10;
constexpr int kDamageBoost = 20;
constexpr int kSkillStep = 5;
constexpr int kSkillTop = 10;
} // namespace

// Additions come before doublings. Base 30 at level 8 with damageBoost 1, skill 2, doubled set and
// doubler 2 goes 40, 60, 70, 140, 280. A skill outside 1 to 10 adds nothing.
int KiraShot::damageFor(int base, const Boosts& boosts) {
    int damage = base;
    if (boosts.level >= kLevelBonusFrom && damage <= kLevelBonusUpTo) damage += kLevelBonus;
    if (boosts.damageBoost == 1) damage += kDamageBoost;
    if (boosts.skill >= 1 && boosts.skill <= kSkillTop) damage += kSkillStep * boosts.skill;
    if (boosts.doubled) damage *= 2;
    if (boosts.doubler == 2) damage *= 2;
    return damage;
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
