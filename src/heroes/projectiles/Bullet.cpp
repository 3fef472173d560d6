/*
 * Carries Art's shot from launch to impact, with the damage fixed at launch. References are handed
 * over by takeFrom, start reads the saved boosts into the shops and the hero and builds damage1
 * from them, and the trigger callback passes the result on. The order matters, since start already
 * works through art, Amplification and DiamondShop.
 */
#include "heroes/projectiles/Bullet.h"

#include "economy/shops/Amplification.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop4.h"
#include "heroes/art/ArtScript.h"
#include "heroes/art/DamageEntry.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"
#include "savedata/SavedProgress.h"

#include <array>
#include <string_view>

namespace triada {

namespace {
// The enemy kinds a round damages, in the order they are tried; each hit spends the round.
constexpr std::array<std::string_view, 5> kTargets = {"Enemy", "EnemyFly", "Enemyy", "Slugs", "Chest"};
constexpr std::string_view kEntry = "TakeDamage1";
} // namespace

// Each reference is taken only if the round has none yet, so values set beforehand survive.
void Bullet::takeFrom(ArtScript& hero) {
    if (!art) art = &hero;
    if (!Amplification) Amplification = hero.Amplification.tryGet();
    if (!DiamondShop) DiamondShop = hero.diamondShop();
    if (!shop) shop = hero.shop.tryGet();
    if (!shop1) shop1 = hero.shop1.tryGet();
    if (!shop4) shop4 = hero.shop4.tryGet();
}

void Bullet::start() {
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    // The velocity follows the round's own rotation, so whoever creates it aims it by rotating it.
    // The z part is dropped because the physics is two-dimensional.
    Vec3 right = transform().right();
    rb->setVelocity(Vec2(right.x, right.y) * speed);

    // Both limits are inclusive, and the damage limit looks at the value before the bonus is
    // added.
    if (art->Level >= kLevelBonusFrom && damage1 <= kLevelBonusUpTo) damage1 += kLevelBonus;

    // The saved level replaces the one held by the upgrade object, so both agree from here on.
    // Inside the accepted range the gain is linear: level 2 adds twice kSkillBonus, and level 0
    // adds nothing.
    Amplification->Skill = SavedProgress(prefs()).get(save_keys::kArtGunSkill, Amplification->Skill);
    if (Amplification->Skill >= 1 && Amplification->Skill <= kSkillMax)
        damage1 += kSkillBonus * Amplification->Skill;

    DiamondShop->timerRunninDiamond2 =
        SavedProgress(prefs()).get(save_keys::kDiamondBoost2, DiamondShop->timerRunninDiamond2);
    art->timer1Bullet = SavedProgress(prefs()).get(save_keys::kArtAdvertBoost, art->timer1Bullet);

    // One active boost doubles the damage and a second one does not double it again. It must
    // follow the additions above, or those bonuses would stay undoubled.
    if (art->timer1Bullet == 1 || DiamondShop->timerRunninDiamond2 == 1) {
        damage1 *= 2;
        if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
            sprite->material().color = kBoostColor;
    }
}

// The delay is counted from the first frame's request, as later requests fall due after it.
void Bullet::update() {
    invoke(&Bullet::destroyBullet, kLifetime);
    SavedProgress(prefs()).set(save_keys::kArtBulletDamage, damage1);
}

void Bullet::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    // Removal waits for the end of the frame, so every kind the object carries takes its hit.
    for (std::string_view kind : kTargets)
        if (DamageEntry::call(touched, kind, kEntry, damage1)) destroyBullet();
    if (touched.compareTag("Ground")) destroyBullet();
}

void Bullet::destroyBullet() {
    destroy(gameObject());
}

void Bullet::describe(TypeRegistry& r) {
    r.add<Bullet>("Bullet", [](TypeRegistry::Builder<Bullet>& b) {
        b.field("speed", &Bullet::speed)
            .field("rb", &Bullet::rb)
            .field("damage1", &Bullet::damage1)
            .field("shop", &Bullet::shop)
            .field("shop1", &Bullet::shop1)
            .field("shop4", &Bullet::shop4)
            .field("art", &Bullet::art)
            .field("Amplification", &Bullet::Amplification)
            .field("DiamondShop", &Bullet::DiamondShop)
            .method("destroyBullet", &Bullet::destroyBullet);
    });
}

} // namespace triada
