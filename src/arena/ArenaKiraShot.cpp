/*
 * Flies a shot on every client and removes it when it meets another hero or the ground, while only
 * the shooter's copy deals damage. On that copy start folds the boosts into damage1, and
 * onTriggerEnter later applies that value to the hero directly or sends it through the room.
 */
#include "arena/ArenaKiraShot.h"

#include "arena/ArenaKiraHero.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/KiraUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

// A shot without a network view exists on this client alone, so it counts as its own.
bool ArenaKiraShot::mine() const {
    PhotonView* view = gameObject().getComponent<PhotonView>();
    return !view || view->IsMine();
}

// Prefers the hero already referenced, then the object tagged Player, and falls back to level 1 so
// that the damage can be worked out without a hero.
int ArenaKiraShot::shooterLevel() const {
    if (Kira) return Kira->Lev;
    GameObject* player = findWithTag("Player");
    ArenaKiraHero* hero = player ? player->getComponent<ArenaKiraHero>() : nullptr;
    return hero ? hero->Lev : 1;
}

void ArenaKiraShot::start() {
    World& world = engine().world();
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    adopt(shop, world);
    adopt(shop4, world);
    adopt(Amplification1, world);
    if (!DiamondShop1) DiamondShop1 = DiamondShop::find(world, kKiraDiamondShop);
    // Set before the ownership test, since the copies on other clients have to fly as well.
    if (rb) rb->setVelocity(flight());
    // The damage matters on the shooter's client only, where the boosts are the shooter's own.
    if (!mine()) return;
    PreferencesStore& p = prefs();
    Boosts boosts;
    boosts.level = shooterLevel();
    boosts.damageBoost = SavedProgress(p).get(save_keys::kShopBoost1, shop ? shop->timerRunnin : 0);
    boosts.skill = SavedProgress(p).get(save_keys::kKiraSkill, Amplification1 ? Amplification1->KSkill : 0);
    bool advert = SavedProgress(p).get(save_keys::kKiraAdvertBoost, 0) == 1;
    bool diamond = SavedProgress(p).get(save_keys::kKiraDiamondBoost2,
                                        DiamondShop1 ? DiamondShop1->doubleShotsFlag : 0) == 1;
    // Both flags must be 1; either one alone does not double the shot.
    boosts.doubled = advert && diamond;
    boosts.doubler = SavedProgress(p).get(save_keys::kShop4Boost2, shop4 ? shop4->timerRunnin10 : 0);
    // damage1 goes in as the base and comes out as the final damage, so this may run only once per
    // shot; a second pass would add the boosts again.
    damage1 = damageFor(damage1, boosts);
}

void ArenaKiraShot::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    if (ArenaKiraHero* hero = touched.getComponent<ArenaKiraHero>()) {
        PhotonView* view = gameObject().getComponent<PhotonView>();
        // The shot leaves through its shooter's own body.
        if (view && hero->photonView && hero->photonView->ownerActor == view->ownerActor) return;
        // Every client sees the touch, but only the shooter's copy gets past this test, so the
        // victim is hurt once.
        if (mine()) {
            RoomClient* room = RoomClient::of(engine());
            if (hero->owned() || !room)
                hero->TakeDamage(damage1);
            else
                room->SendHit(*hero->photonView, damage1);
        }
        // Outside the ownership test, so each client removes its own copy at the touch.
        destroyBullet();
    } else if (touched.compareTag("Ground")) {
        destroyBullet();
    }
}

void ArenaKiraShot::describe(TypeRegistry& r) {
    r.add<ArenaKiraShot>("PhotonKiraBullet",
                         [](TypeRegistry::Builder<ArenaKiraShot>& b) { describeShot(b); });
}

} // namespace triada
