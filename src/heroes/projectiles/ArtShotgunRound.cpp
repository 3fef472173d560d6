/*
 * Launches a round, settles its damage once and delivers that damage to what the round touches.
 * The hero that fires calls takeFrom first, because start relies on art, Amplification and
 * DiamondShop being set. What start leaves in damage1 is the figure update saves and
 * onTriggerEnter deals.
 */
#include "heroes/projectiles/ArtShotgunRound.h"

#include "economy/shops/ArtUpgrades.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RoundsShop.h"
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

// Fills only the references that are still empty, so one already set on the round wins over the
// hero's, and a second call does not replace it.
void ArtShotgunRound::takeFrom(ArtScript& hero) {
    if (!art) art = &hero;
    if (!Amplification) Amplification = hero.Amplification.tryGet();
    if (!DiamondShop) DiamondShop = hero.diamondShop();
    if (!shop) shop = hero.shop.tryGet();
    if (!shop1) shop1 = hero.shop1.tryGet();
    if (!shop4) shop4 = hero.shop4.tryGet();
}

void ArtShotgunRound::start() {
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    Vec3 right = transform().right();
    rb->setVelocity(Vec2(right.x, right.y) * speed);

    // The upper limit is tested against the damage before the bonus: at level 19 a round of 70
    // becomes 95, while one that starts at 95 stays there.
    if (art->Level >= kLevelBonusFrom && damage1 <= kLevelBonusUpTo) damage1 += kLevelBonus;

    // The stored level is also written back to the upgrade object. Levels 1 to 8 count and others
    // add nothing; level 3 takes 95 to 140.
    Amplification->Skill = SavedProgress(prefs()).get(save_keys::kArtGunSkill, Amplification->Skill);
    if (Amplification->Skill >= 1 && Amplification->Skill <= kSkillMax)
        damage1 += kSkillBonus * Amplification->Skill;

    DiamondShop->doubleShotsFlag =
        SavedProgress(prefs()).get(save_keys::kDiamondBoost2, DiamondShop->doubleShotsFlag);
    art->timer1Bullet = SavedProgress(prefs()).get(save_keys::kArtAdvertBoost, art->timer1Bullet);

    // Either flag is enough, and both together still double only once. Doubling comes last so that
    // it covers the level and upgrade bonuses too: 140 becomes 280.
    if (art->timer1Bullet == 1 || DiamondShop->doubleShotsFlag == 1) {
        damage1 *= 2;
        if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
            sprite->material().color = kBoostColor;
    }
}

// Each frame asks for the removal again; the request from the first frame falls due first and sets
// the lifetime.
void ArtShotgunRound::update() {
    invoke(&ArtShotgunRound::destroyBullet, kLifetime);
    SavedProgress(prefs()).set(save_keys::kArtBulletDamage, damage1);
}

void ArtShotgunRound::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    // Removal waits for the end of the frame, so every kind the object carries takes its hit.
    for (std::string_view kind : kTargets)
        if (DamageEntry::call(touched, kind, kEntry, damage1)) destroyBullet();
    // Ground is recognised by its tag and not by a component, so it needs a test apart from the
    // list of kinds.
    if (touched.compareTag("Ground")) destroyBullet();
}

void ArtShotgunRound::destroyBullet() {
    destroy(gameObject());
}

// The registered name is Bullet, not the class name. DiamondShop gets an explicit type name
// because that one class stands for Kira's shop as well as Art's.
void ArtShotgunRound::describe(TypeRegistry& r) {
    r.add<ArtShotgunRound>("Bullet", [](TypeRegistry::Builder<ArtShotgunRound>& b) {
        b.field("speed", &ArtShotgunRound::speed)
            .field("rb", &ArtShotgunRound::rb)
            .field("damage1", &ArtShotgunRound::damage1)
            .field("shop", &ArtShotgunRound::shop)
            .field("shop1", &ArtShotgunRound::shop1)
            .field("shop4", &ArtShotgunRound::shop4)
            .field("art", &ArtShotgunRound::art)
            .field("Amplification", &ArtShotgunRound::Amplification)
            .field("DiamondShop", &ArtShotgunRound::DiamondShop, kArtDiamondShop.typeName)
            .method("destroyBullet", &ArtShotgunRound::destroyBullet);
    });
}

} // namespace triada
