/*
 * Flies a bullet whose damage grows with the hero's level. On start it looks up the level, adds
 * the bonus to the damage set in the scene and launches itself once along its right direction.
 * From then on a hero, the ground or the timer armed by the first update ends it.
 */
#include "enemies/flyers/EnemyFlyBullet.h"

#include "enemies/common/LevelScaling.h"
#include "shared/LevelHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <array>

namespace triada {

namespace {
struct LevelBonus {
    int fromLevel;
    int toLevel;
    int bonus;
};
// Each row that holds adds its bonus: 10 at levels 7-9, then 35, 75, 125 and 180 in all.
constexpr std::array<LevelBonus, 5> kBonuses = {{
    {7, 9, 10},
    {10, kTopLevel, 35},
    {15, kTopLevel, 40},
    {18, kTopLevel, 50},
    {22, kTopLevel, 55},
}};
} // namespace

// Open-ended rows stack: level 16 takes 35 and 40, so 75. Below level 7 no row holds and the sum
// is 0.
int EnemyFlyBullet::levelBonus(int level) {
    int sum = 0;
    for (const LevelBonus& b : kBonuses)
        if (level >= b.fromLevel && level <= b.toLevel) sum += b.bonus;
    return sum;
}

void EnemyFlyBullet::start() {
    GameObject* player = findWithTag("Player");
    // A hero already bound in the scene is kept; the lookup only fills an empty reference.
    if (!art && player) art = LevelHero::on(player, Chapter::Art);
    int level = 0;
    if (art) {
        level = art->level();
    } else if (LevelHero* h = player ? player->getComponent<LevelHero>() : nullptr) {
        // Without an Art hero, the level comes from whichever hero component the player carries;
        // with none it stays 0 and adds no bonus.
        level = h->level();
    }
    daamage1 += levelBonus(level);
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    Vec3 right = transform().right();
    if (rb) rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void EnemyFlyBullet::update() {
    // The first call decides the lifetime; arming it again every frame would change nothing.
    if (timed_) return;
    timed_ = true;
    invoke(&EnemyFlyBullet::destroyBullet, kLifetime);
}

void EnemyFlyBullet::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    // Every hero component on the object takes the damage, so destroyBullet can run more than once
    // for a single contact.
    for (LevelHero* h : o.getComponents<LevelHero>()) {
        h->TakeDamage1(daamage1);
        destroyBullet();
    }
    if (o.compareTag("Ground")) destroyBullet();
}

void EnemyFlyBullet::destroyBullet() {
    destroy(gameObject());
}

void EnemyFlyBullet::describe(TypeRegistry& r) {
    r.add<EnemyFlyBullet>("EnemyFlyBullet", [](TypeRegistry::Builder<EnemyFlyBullet>& b) {
        b.field("speed", &EnemyFlyBullet::speed)
            .field("rb", &EnemyFlyBullet::rb)
            .field("daamage1", &EnemyFlyBullet::daamage1)
            .field("art", &EnemyFlyBullet::art)
            .method("destroyBullet", &EnemyFlyBullet::destroyBullet);
    });
}

} // namespace triada
