/*
 * Works out the damage of one Kira shot at launch and deals it on contact. The start step first
 * completes the missing references, then reads the stored boosts, copying each value into the shop
 * or hero that owns it, and changes damage1 in a fixed order of additions and doublings. That
 * order is part of the result, because each doubling also covers the additions before it.
 */
#include "heroes/projectiles/Bullet1.h"

#include "economy/shops/Amplification1.h"
#include "economy/shops/DiamondShop1.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop4.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraFillHits.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"

namespace triada {

namespace {

constexpr int kLevelBonusFrom = 8;
constexpr int kLevelBonusUpTo = 34; // damage at or below this takes the level bonus
constexpr int kLevelBonus = 10;
constexpr int kDamageBoost = 20;
constexpr int kSkillStep = 5;
constexpr int kSkillTop = 10;
constexpr Color kBoostedRed{1, 0, 0, 1};
constexpr Color kHalfBoostBlack{0, 0, 0, 1};

constexpr HitRule kHits[] = {
    {"Enemy1", "TakeDamage1"}, {"Enem2", "TakeDamage1"},  {"Enemyy", "TakeDamage1"},
    {"Slugs", "TakeDamage1"},  {"Slugs1", "TakeDamage1"}, {"EnemyFly1", "TakeDamage1"},
};

// Keeps a reference that is already set and searches the world only for an empty one.
template <class T> void adopt(Ref<T>& ref, World& world) {
    if (!ref) ref = world.findBehaviour<T>();
}

} // namespace

void Bullet1::adoptLevelReferences() {
    // Shots are built from templates, which cannot point into the level: a reference the
    // template leaves open is taken from the level's hero and shops.
    World& world = engine().world();
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    // The hero is found by the Player tag, so the level needs a tagged object that carries
    // KiraScript before a shot starts; start reads her level straight away.
    if (!Kira)
        if (GameObject* player = world.findWithTag("Player")) Kira = player->getComponent<KiraScript>();
    adopt(shop, world);
    adopt(shop1, world);
    adopt(shop4, world);
    adopt(Amplification1, world);
    adopt(DiamondShop1, world);
}

void Bullet1::start() {
    adoptLevelReferences();
    PreferencesStore& p = prefs();
    // Only weak shots gain: at level 8 a damage of 30 becomes 40, while the default 70 is above
    // the limit and stays.
    if (Kira->Lev >= kLevelBonusFrom && damage1 <= kLevelBonusUpTo) damage1 += kLevelBonus;

    Vec3 right = transform().right();
    rb->setVelocity(Vec2(right.x, right.y) * speed);

    shop->timerRunnin = p.getInt("timerRunnin", shop->timerRunnin);
    // Continuing from 40, an active boost gives 60.
    if (shop->timerRunnin == 1) damage1 += kDamageBoost;

    int& skill = Amplification1->KSkill;
    skill = p.getInt("KSkill", skill);
    // Levels 1 to 10 add 5 each, so level 4 takes 60 to 80; a level outside that range adds
    // nothing.
    if (skill >= 1 && skill <= kSkillTop) damage1 += kSkillStep * skill;

    int& diamond = DiamondShop1->timerRunninDiamond2k;
    diamond = p.getInt("timerRunninDiamond2k", diamond);
    int& advert = Kira->timer1Bullet1;
    advert = p.getInt("timer1Bullet1", advert);
    // With both flags at 1, 80 becomes 160 and the shot is red. With one at 1 and the other at 0,
    // 80 goes to 160 and back to 80, and the second paint leaves it black. Halving a value just
    // doubled is exact in integers.
    if (advert == 1 || diamond == 1) {
        damage1 *= 2;
        paint(kBoostedRed);
        // Only both boosts together keep the doubling; one alone is taken back and marks the shot.
        if (advert == 0 || diamond != 1) {
            damage1 /= 2;
            paint(kHalfBoostBlack);
        }
    }

    shop4->timerRunnin10 = p.getInt("timerRunnin10", shop4->timerRunnin10);
    // Needs exactly 2, not 1. It multiplies whatever the step above left, so 160 becomes 320 and a
    // shot with both doublings deals four times its base.
    if (shop4->timerRunnin10 == 2) damage1 *= 2;
}

// A shot without a sprite renderer simply keeps its look; its damage is not affected.
void Bullet1::paint(Color c) {
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->material().color = c;
}

void Bullet1::update() {
    invoke(&Bullet1::destroyBullet, kLifetime);
}

void Bullet1::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    // The whole hit list is applied before the shot is removed, so an object of several listed
    // kinds is hurt for each. The ground tag is checked only when no hit spent the shot.
    bool spent = applyHits(touched, kHits, damage1);
    if (spent || touched.compareTag("Ground")) destroyBullet();
}

void Bullet1::destroyBullet() {
    destroy(gameObject());
}

void Bullet1::describe(TypeRegistry& r) {
    r.add<Bullet1>("Bullet1", [](TypeRegistry::Builder<Bullet1>& b) {
        b.field("speed", &Bullet1::speed)
            .field("rb", &Bullet1::rb)
            .field("damage1", &Bullet1::damage1)
            .field("shop", &Bullet1::shop)
            .field("shop1", &Bullet1::shop1)
            .field("shop4", &Bullet1::shop4)
            .field("Kira", &Bullet1::Kira)
            .field("Amplification1", &Bullet1::Amplification1)
            .field("DiamondShop1", &Bullet1::DiamondShop1)
            .method("destroyBullet", &Bullet1::destroyBullet);
    });
}

} // namespace triada
