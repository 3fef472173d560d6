/*
 * Turns a thrown ball into a moving hit whose strength is worked out once, when it starts. start
 * fills the open references, launches the ball unless its rule delays it, then adds the saved
 * boosts, upgrades and hero power into damage1, which onTriggerEnter passes on to what the ball
 * touches. update asks for the timed removal and releases a delayed ball. What differs between the
 * balls comes from the rule row each is registered with, so the methods test no ball names.
 */
#include "heroes/fill/FillBall.h"

#include "economy/shops/BoostShop.h"
#include "economy/shops/FillUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/fill/FillScript.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <array>
#include <cmath>
#include <utility>

namespace triada {

namespace {

constexpr int kDamageBoost = 20;
constexpr int kSkillStep = 5;
constexpr int kSkillTop = 10;

// Level 4 gives 20 and level 10 gives 50; a level of 0 or one above 10 gives no bonus at all
// instead of being clamped.
int skillBonus(int level) {
    return level >= 1 && level <= kSkillTop ? kSkillStep * level : 0;
}

// A reference the template already set wins; the world is searched just for an empty one.
template <class T> void adopt(Ref<T>& ref, World& world) {
    if (!ref) ref = world.findBehaviour<T>();
}

} // namespace

// Powers off the grid are not rounded: 45 adds 45, 50 adds 0, and 165 adds 0 because it lies above
// the range.
int FillBall::counterBonus(int power) {
    return power >= 15 && power <= 150 && power % 15 == 0 ? power : 0;
}

void FillBall::adoptLevelReferences() {
    // Balls are built from templates, which cannot point into the level: a reference the
    // template leaves open is taken from the level's hero and shops.
    World& world = engine().world();
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    if (!Fill)
        if (GameObject* player = world.findWithTag("Player")) Fill = player->getComponent<FillScript>();
    adopt(shop, world);
    adopt(shop1, world);
    adopt(shop4, world);
    adopt(Amplification3, world);
}

void FillBall::start() {
    // Has to come first, because launch and the damage sums below go through these references.
    adoptLevelReferences();
    PreferencesStore& p = prefs();
    if (rule_.delayedLaunch)
        Timer = 0;
    else
        launch();

    shop->timerRunnin = SavedProgress(p).get(save_keys::kShopBoost1, shop->timerRunnin);
    if (shop->timerRunnin == 1) damage1 += kDamageBoost;
    shop4->timerRunnin10 = SavedProgress(p).get(save_keys::kShop4Boost2, shop4->timerRunnin10);
    // The doubling covers the base and the first boost but not the bonuses added after it, so the
    // order of these steps matters. With damage1 10, both boosts on, FSkill 3, the ball's own
    // upgrade 2 and power 45: (10 + 20) * 2 = 60, then 75, 85 and 130.
    if (shop4->timerRunnin10 == 2) damage1 *= 2;
    Amplification3->FSkill = SavedProgress(p).get(save_keys::kFillSkill, Amplification3->FSkill);
    damage1 += skillBonus(Amplification3->FSkill);
    int& own = Amplification3.get().*rule_.upgrade;
    own = SavedProgress(p).get(rule_.upgradeKey, own);
    damage1 += skillBonus(own);
    int& power = Fill.get().*rule_.counter;
    power = SavedProgress(p).get(rule_.counterKey, power);
    damage1 += counterBonus(power);
}

void FillBall::launch() {
    Vec3 right = transform().right();
    rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void FillBall::update() {
    // Asked for before the early return, so that balls which fly at once get their time limit too.
    invoke(&FillBall::destroyBullet, rule_.lifetime);
    if (!rule_.delayedLaunch) return;
    Timer += time().deltaTime();
    // True on each frame while Timer is from 2 up to 3, so launch sets the velocity again
    // throughout that second: 1.98 gives 1 and waits, 2.4 gives 2 and flies.
    if (static_cast<int>(std::floor(Timer)) == static_cast<int>(kLaunchSecond)) launch();
}

void FillBall::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    const HitRule hits[] = {
        {"Enemy3", rule_.enemy3Operation, rule_.removedByEnemy3},
        {"EnemyFly", "TakeDamage1"},
        {"Enemyy", "TakeDamage1"},
        {"Slugs", "TakeDamage1"},
        {"Chest", "TakeDamage1"},
    };
    bool spent = applyHits(touched, hits, damage1);
    if (spent || touched.compareTag("Ground")) destroyBullet();
}

void FillBall::destroyBullet() {
    destroy(gameObject());
}

namespace {
using F = FillScript;
using A = FillUpgrades;
namespace K = save_keys;
// The fire ball; the ice ball, which freezes the Enemy3 it hits; the Yad (poison) ball, which
// poisons it; the energy ball, which passes through every Enemy3 in its way, hurting each; the
// ReZero ball, which hangs where it was thrown and flies off in its third second.
const std::array<std::pair<const char*, FillBallRule>, 5> kFillBalls = {{
    {"Bullet31",
     {&A::FSkillBull1, K::kFillBall1Skill, &F::FirBol, K::kFillFireBall, "TakeDamage1", true, 1.0f, false}},
    {"Bullet32",
     {&A::FSkillBull2, K::kFillBall2Skill, &F::IceBol, K::kFillIceBall, "TakeDamage2", true, 1.0f, false}},
    {"Bullet33",
     {&A::FSkillBull3, K::kFillBall3Skill, &F::YadBol, K::kFillPoisonBall, "TakeDamage3", true, 1.0f, false}},
    {"Bullet34",
     {&A::FSkillBull4, K::kFillBall4Skill, &F::EnergyBol, K::kFillEnergyBall, "TakeDamage1", false, 7.0f,
      false}},
    {"Bullet35",
     {&A::FSkillBull5, K::kFillBall5Skill, &F::ReZeroBol, K::kFillResetBall, "TakeDamage1", true, 6.0f,
      true}},
}};
} // namespace

void FillBall::describe(TypeRegistry& r) {
    for (const auto& [name, rule] : kFillBalls)
        r.addRow<FillBall>(name, rule, [](TypeRegistry::Builder<FillBall>& b) {
            b.field("speed", &FillBall::speed)
                .field("rb", &FillBall::rb)
                .field("damage1", &FillBall::damage1)
                .field("shop", &FillBall::shop)
                .field("shop1", &FillBall::shop1)
                .field("shop4", &FillBall::shop4)
                .field("Fill", &FillBall::Fill)
                .field("Amplification3", &FillBall::Amplification3)
                .method("destroyBullet", &FillBall::destroyBullet);
        });
}

} // namespace triada
