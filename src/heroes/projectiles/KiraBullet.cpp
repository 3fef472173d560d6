/*
 * Prepares a Kira shot at launch and resolves its contacts. The start step gathers the hero's
 * level and the stored boosts into one Boosts value and leaves the arithmetic to damageFor, so
 * this code decides which boosts apply and not how they add up. Flight, damage rule and removal
 * come from the KiraShot base.
 */
#include "heroes/projectiles/KiraBullet.h"

#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/KiraUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraFillHits.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"
#include "savedata/SavedProgress.h"

namespace triada {

namespace {

constexpr Color kBoostedRed{1, 0, 0, 1};
constexpr Color kHalfBoostBlack{0, 0, 0, 1};

constexpr HitRule kHits[] = {
    {"Enemy1", "TakeDamage1"}, {"Enem2", "TakeDamage1"},  {"Enemyy", "TakeDamage1"},
    {"Slugs", "TakeDamage1"},  {"Slugs1", "TakeDamage1"}, {"EnemyFly1", "TakeDamage1"},
};

} // namespace

void KiraBullet::adoptLevelReferences() {
    // Shots are built from templates, which cannot point into the level: a reference the
    // template leaves open is taken from the level's hero and shops.
    World& world = engine().world();
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    // A reference set beforehand is kept; otherwise the tagged player object must carry
    // KiraScript, since start needs her level.
    if (!Kira)
        if (GameObject* player = world.findWithTag("Player")) Kira = player->getComponent<KiraScript>();
    adopt(shop, world);
    adopt(shop1, world);
    adopt(shop4, world);
    adopt(Amplification1, world);
    // The plain adopt lookup goes by class alone, but DiamondShop serves more than one hero, so
    // the Kira one has to be named.
    if (!DiamondShop1) DiamondShop1 = DiamondShop::find(world, kKiraDiamondShop);
}

void KiraBullet::start() {
    // Must come first: the lines below work through the body, the hero and the shops that this
    // call fills in.
    adoptLevelReferences();
    PreferencesStore& p = prefs();
    Boosts boosts;
    boosts.level = Kira->Lev;
    rb->setVelocity(flight());

    // The flags read are kept in the level's shops and hero, which show them.
    shop->timerRunnin = SavedProgress(p).get(save_keys::kShopBoost1, shop->timerRunnin);
    boosts.damageBoost = shop->timerRunnin;
    // The reference makes the assignment below land in the upgrade object itself, so the shot and
    // the shop hold the same level. The diamond and advert flags work the same way.
    int& skill = Amplification1->KSkill;
    skill = SavedProgress(p).get(save_keys::kKiraSkill, skill);
    boosts.skill = skill;
    int& diamond = DiamondShop1->doubleShotsFlag;
    diamond = SavedProgress(p).get(save_keys::kKiraDiamondBoost2, diamond);
    int& advert = Kira->timer1Bullet1;
    advert = SavedProgress(p).get(save_keys::kKiraAdvertBoost, advert);
    // Advert 1 with diamond 1 gives a doubled red shot; advert 1 with diamond 0 gives a black one
    // at normal damage. With neither at 1 the colour is left alone.
    if (advert == 1 || diamond == 1) {
        // Only both boosts together keep the doubling; one alone marks the shot.
        boosts.doubled = advert != 0 && diamond == 1;
        paint(boosts.doubled ? kBoostedRed : kHalfBoostBlack);
    }
    shop4->timerRunnin10 = SavedProgress(p).get(save_keys::kShop4Boost2, shop4->timerRunnin10);
    boosts.doubler = shop4->timerRunnin10;
    // The current damage1 goes in as the base and is replaced by the result, so this may run only
    // once per shot, or the boosts would be applied on top of themselves.
    damage1 = damageFor(damage1, boosts);
}

void KiraBullet::paint(Color c) {
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->material().color = c;
}

void KiraBullet::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    bool spent = applyHits(touched, kHits, damage1);
    // One removal is enough for any number of hits, and the ground ends the shot even when nothing
    // on the list matched.
    if (spent || touched.compareTag("Ground")) destroyBullet();
}

// The type is registered as Bullet1, so data that names it must use that and not the class name.
void KiraBullet::describe(TypeRegistry& r) {
    r.add<KiraBullet>("Bullet1", [](TypeRegistry::Builder<KiraBullet>& b) { describeShot(b); });
}

} // namespace triada
