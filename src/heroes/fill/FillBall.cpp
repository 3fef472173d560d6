#include "heroes/fill/FillBall.h"

#include "economy/shops/Amplification3.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop4.h"
#include "heroes/fill/FillScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <cmath>

namespace triada {

namespace {

constexpr int kDamageBoost = 20;
constexpr int kSkillStep = 5;
constexpr int kSkillTop = 10;

int skillBonus(int level) {
    return level >= 1 && level <= kSkillTop ? kSkillStep * level : 0;
}

template <class T> void adopt(Ref<T>& ref, World& world) {
    if (!ref) ref = world.findBehaviour<T>();
}

} // namespace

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
    adoptLevelReferences();
    PreferencesStore& p = prefs();
    if (rule_.delayedLaunch)
        Timer = 0;
    else
        launch();

    shop->timerRunnin = SavedProgress(p).get(save_keys::kShopBoost1, shop->timerRunnin);
    if (shop->timerRunnin == 1) damage1 += kDamageBoost;
    shop4->timerRunnin10 = SavedProgress(p).get(save_keys::kShop4Boost2, shop4->timerRunnin10);
    if (shop4->timerRunnin10 == 2) damage1 *= 2;
    Amplification3->FSkill = SavedProgress(p).get(save_keys::kFillSkill, Amplification3->FSkill);
    damage1 += skillBonus(Amplification3->FSkill);
    int& own = Amplification3.get().*rule_.upgrade;
    own = p.getInt(rule_.upgradeKey, own);
    damage1 += skillBonus(own);
    int& power = Fill.get().*rule_.counter;
    power = p.getInt(rule_.counterKey, power);
    damage1 += counterBonus(power);
}

void FillBall::launch() {
    Vec3 right = transform().right();
    rb->setVelocity(Vec2(right.x, right.y) * speed);
}

void FillBall::update() {
    invoke(&FillBall::destroyBullet, rule_.lifetime);
    if (!rule_.delayedLaunch) return;
    Timer += time().deltaTime();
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

} // namespace triada
