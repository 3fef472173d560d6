/*
 * Runs the frame and the damage handling that small enemies share, leaving movement, death and
 * removal to virtual methods. Each update() scales the stats by hero level, sets the flags, lets
 * act() use them, then refreshes the health bar, applies poison and stores the results. Hits
 * arrive through hurt(), which starts deathSequence() when health runs out. dieAfter() then delays
 * DestroyEnemy(), which calls removed(), from where a member can reach the payout through
 * remove().
 */
#include "enemies/slugs/SmallEnemy.h"

#include "economy/shops/ArtUpgrades.h"
#include "enemies/common/EnemyHealthBar.h"
#include "enemies/common/EnemyKeys.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/IceAndPoison.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"

#include <limits>

namespace triada {

// The hero and the own components are taken on waking: trigger contacts of the first physics
// step (a hop, a death zone) come before the start.
void SmallEnemy::awake() {
    GameObject* p = findWithTag("Player");
    if (!p) return;
    player = &p->transform();
    // A hero reference that is already set is kept, and the lookup only fills an empty one.
    if (!heroRef) heroRef = LevelHero::on(p, row_.chapter);
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    flash_.setup(gameObject());
    // Templates cannot point at the scene's upgrade holder; the hero's is the same one.
    if (!Amplification && hero()) Amplification = hero()->attackUpgrade();
}

void SmallEnemy::start() {
    // The health the enemy was set up with becomes its full value, before update() first scales
    // it.
    start1Health = health;
    if (!player) {
        Log::error(std::string(typeName()) + " on '" + gameObject().name() +
                   "' start: no scene object tagged 'Player' to fight");
        return;
    }
    keepInPlace(point);
    if (LevelHero* h = hero()) h->loadFoeCredits();
}

void SmallEnemy::update() {
    if (!player) return;
    // A member without a damage value of its own returns null from scaledDamage(); scaling then
    // gets this local, which is thrown away.
    int noDamage = 0;
    int* damage = scaledDamage();
    scaleByLevel(row_.bands, heroLevel(), health, start1Health, damage ? *damage : noDamage);
    // The flags must be set before act(), which reads them to choose this frame's behaviour.
    updateFlags();
    act();
    showEnemyHealth(healthBarEnemy.tryGet(), health, start1Health);
    afterHealthBar();
    if (row_.iceAndPoison) poisonAndDeath();
    storeOwn();
    if (LevelHero* h = hero()) h->storeFoeCredits();
}

void SmallEnemy::updateFlags() {
    if (row_.iceAndPoison && Ice == 1) {
        flags.chill = true;
        ice_and_poison::tint(flash_, Ice, 0);
        // Returning here skips the distance tests, so the hero's position cannot change the flags
        // while the ice lasts.
        return;
    }
    // Without a patrol point the distance is infinite, which puts the enemy outside any finite
    // patrol radius.
    float toPoint = point ? distanceTo(*point) : std::numeric_limits<float>::infinity();
    flags.test(toPoint, static_cast<float>(positionOfPatrol), distanceTo(*player), stoppingDistance, true,
               true);
    // Nothing is left to fight once the Fill hero is dead.
    if (row_.giveUpOnDeadHero && hero() && hero()->dead()) {
        flags.angry = false;
        flags.goBack = true;
    }
}

void SmallEnemy::poisonAndDeath() {
    if (Yad == 1) {
        health -= ice_and_poison::kPoisonPerFrame;
        ice_and_poison::tint(flash_, 0, Yad);
    }
    // Poison drains health outside hurt(), so running out has to be noticed here. `death`, set by
    // dieAfter(), keeps the sequence from starting again on each frame until the removal.
    if (health <= 0 && !death) deathSequence(Hit::Poison);
}

void SmallEnemy::hurt(int amount, Hit how) {
    // Members without ice and poison ignore such a hit entirely: no damage, sound, flash or
    // experience.
    if ((how == Hit::Ice || how == Hit::Poison) && !row_.iceAndPoison) return;
    // A slug or flyer whose health is gone is dying: further hits neither hurt it again nor start
    // its death (and payout) once more; on a slug they still earn their hit experience.
    if (health <= 0) {
        if (row_.dyingHitsPay && how != Hit::Melee) EddScore();
        return;
    }
    if (how == Hit::Melee) {
        if (row_.meleeSound) play(Damagee);
        if (row_.meleeBonus) amount += enemy_keys::meleeBonus(prefs(), Amplification.tryGet());
        // The bonus is added before halving, and integer division drops the remainder: a hit of 30
        // with a bonus of 5 takes 35 / 2 = 17. Projectile hits keep their full amount.
        amount /= 2;
    } else if (row_.projectileSound) {
        play(Damagee);
    }
    health -= static_cast<float>(amount);
    if (flash_.ready()) {
        flash_.flash();
        invoke(&SmallEnemy::ResetMaterial, HitFlash::kSeconds);
    }
    if (anim) anim->setTrigger("Hurt");
    if (how == Hit::Ice) {
        // The mark stays at 1 until AndIce() clears it, and updateFlags() reads it on each frame
        // to hold the enemy still.
        Ice = 1;
        invoke(&SmallEnemy::AndIce, ice_and_poison::kSeconds);
    } else if (how == Hit::Poison) {
        Yad = 1;
        invoke(&SmallEnemy::AndYad, ice_and_poison::kSeconds);
    }
    // The credit comes before the death check, so the projectile that kills also earns its hit
    // experience.
    if (how != Hit::Melee) EddScore();
    if (health <= 0) deathSequence(how);
}

void SmallEnemy::EddScore() {
    if (LevelHero* h = hero()) h->creditFoeHit(row_.creditUpTo);
}

void SmallEnemy::AndIce() {
    Ice = 0;
    ice_and_poison::endTint(flash_);
}

void SmallEnemy::AndYad() {
    Yad = 0;
    ice_and_poison::endTint(flash_);
}

void SmallEnemy::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

void SmallEnemy::DestroyEnemy() {
    // The dieAfter() timer ends here, and the member's own removed() decides whether a kill is
    // counted.
    removed();
}

void SmallEnemy::remove(bool countsKill) {
    payout_.pay(*this, hero(), countsKill, false);
}

void SmallEnemy::dieAfter(float seconds) {
    // `death` is set at once although removal waits, so the poison check sees a dying enemy during
    // the delay.
    death = true;
    if (anim) anim->setTrigger("death");
    invoke(&SmallEnemy::DestroyEnemy, seconds);
}

void SmallEnemy::setRun(bool on) {
    if (anim) anim->setBool("isRun", on);
}

void SmallEnemy::keepInPlace(const Ref<Transform>& spot) {
    // A spot parented to the enemy would travel with it and could never be reached or left, so it
    // is detached; spots with another parent stay as they are.
    if (spot && spot->parent() == &transform()) spot->setParent(nullptr, true);
}

float SmallEnemy::distanceTo(const Transform& t) const {
    return enemy_moves::distance(transform(), t);
}

void SmallEnemy::moveTowards(const Transform& t, float unitsPerSecond) {
    enemy_moves::moveTowards(*this, t, unitsPerSecond);
}

void SmallEnemy::face(float yAngle) {
    enemy_moves::face(transform(), yAngle);
}

void SmallEnemy::play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

} // namespace triada
