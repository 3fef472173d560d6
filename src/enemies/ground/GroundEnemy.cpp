/*
 * Drives the ground fighters of three chapters from one template, where the Row constants pick the
 * chapter's rules at compile time and an optional `role_` object takes over for special variants.
 * A frame runs in a fixed order: scaling, patrol flags, movement, health bar, role step, poison
 * where the row has it, then storing. Hits arrive outside that order through the TakeDamage
 * methods, which lower `health` and hand a killed fighter to dieAfter. Its timer ends in
 * DestroyEnemy, where the payout is made and the role is told.
 */
#include "enemies/ground/GroundEnemy.h"

#include "enemies/common/EnemyHealthBar.h"
#include "enemies/common/EnemyKeys.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/IceAndPoison.h"
#include "enemies/common/LevelScaling.h"
#include "enemies/common/PatrolFlags.h"
#include "enemies/common/RandomShield.h"
#include "enemies/ground/GroundRows.h"
#include "enemies/roles/GroundRoles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

namespace {
constexpr float kCooldownLow = 0.5f;
constexpr float kCooldownHigh = 2.0f;

// Sounds left unset are skipped here, so callers need no test of their own.
void play(const Ref<AudioSource>& s) {
    if (AudioSource* source = s.tryGet()) source->play();
}
} // namespace

template <class Row> void GroundEnemy<Row>::start() {
    if (!role_) role_ = makeGroundRoles<Row>();
    if (Guardian) {
        // The hero set in the scene decides, else the one of the scene.
        Hero* h = hero ? hero.tryGet() : findHero<Row>(*this);
        // The comparison is strict: a hero exactly at kGuardianAbove still gives kGuardianLow.
        // Without a hero the health stays as set.
        if (h) health = h->level() > Row::kGuardianAbove ? Row::kGuardianHigh : Row::kGuardianLow;
    }
    // Must follow the Guardian choice above, or the starting health would be the one replaced
    // there.
    start1Health = static_cast<float>(health);
    if (GameObject* p = findWithTag("Player")) {
        player = &p->transform();
        // A hero of the row's chapter on the tagged object replaces the one set in the scene;
        // otherwise the scene's stays.
        if (Hero* h = LevelHero::on(p, Row::kChapter)) hero = h;
    }
    anim = gameObject().template getComponent<Animator>();
    rb = gameObject().template getComponent<Rigidbody2D>();
    Row::kShield.start(*this, Other == 1 || FatherFrost == 1);
    flash_.setup(gameObject());
    if (hero)
        hero->loadFoeCredits();
    else
        Log::warning(std::string(Row::kType) + " on '" + gameObject().name() +
                     "' start: no hero of its chapter on the object tagged \"Player\"; it stands still");
    // Comes last so that the role finds the hero, player, animator, body and starting health
    // already filled in.
    if (role_) role_->started(*this);
}

template <class Row> void GroundEnemy<Row>::update() {
    // Without a hero nothing below runs: no scaling, no movement and no storing.
    if (!hero) return;
    scale();
    if (!plainFrame()) {
        // On a frame that is not plain, only a clone with a role acts; scaling before it and
        // storing after it still happen.
        if (CloneKira == 1 && role_) role_->cloneFrame(*this);
    } else {
        setFlags();
        // A Guardian is not moved here, and a role may claim the movement for itself.
        if (!Guardian && !(role_ && role_->movesItself(*this))) move();
        showEnemyHealth(healthBarEnemy.tryGet(), static_cast<float>(health), start1Health);
        roleStep();
        // Runs after the bar is drawn, so health lost to poison shows on the next frame.
        if constexpr (Row::kIceAndPoison) poisonAndDeath();
        if (role_) role_->lateStep(*this);
    }
    ResetAttack = random().range(kCooldownLow, kCooldownHigh);
    storeKeys();
}

template <class Row> void GroundEnemy<Row>::scale() {
    // Both branches differ only in the band table.
    if (weakerTable())
        scaleByLevel(kGroundWeakerBands, hero->level(), health, start1Health, damage);
    else
        scaleByLevel(kGroundBands, hero->level(), health, start1Health, damage);
}

template <class Row> void GroundEnemy<Row>::setFlags() {
    if constexpr (Row::kIceAndPoison) {
        if (Ice == 1) {
            // Ice skips the patrol test, so the other flags keep their old values. That does no
            // harm because move checks chill first. Once AndIce clears `Ice`, the next pass tests
            // the patrol again.
            flags_.chill = true;
            ice_and_poison::tint(flash_, Ice, 0);
            return;
        }
    }
    // A raised shield also keeps the fighter from noticing the hero.
    flags_.test(enemy_moves::distance(transform(), *point), static_cast<float>(positionOfPatrol),
                enemy_moves::distance(transform(), *player), stoppingDistance,
                !shield && Row::noticeable(*hero), Row::givesUp(shield, *hero));
}

template <class Row> void GroundEnemy<Row>::move() {
    if (flags_.chill) {
        speed = 0;
        // The distance is read before Angry moves the body, and setRun comes after it so that this
        // choice of animation wins over one made inside Angry.
        setRun(false);
    } else if (flags_.angry && enemy_moves::distance(transform(), *player) >= a) {
        Angry();
        setRun(true);
    } else if (flags_.angry) {
        Angry();
        setRun(false);
    } else if (flags_.goBack) {
        GoBack();
        setRun(true);
    }
}

template <class Row> void GroundEnemy<Row>::roleStep() {
    if (Guardian || Shot == 1) {
        if (role_) role_->roleStep(*this);
    } else if (FatherFrost == 1 || Snowman == 1) {
        // This step comes on top of move and ignores the patrol flags, so these two creep towards
        // the player even while chilled.
        enemy_moves::moveTowards(*this, *player, kCreepSpeed);
    }
}

// The Fill chapter's fighters lose health to poison on every frame and start dying again on
// every frame while at 0 or below.
template <class Row> void GroundEnemy<Row>::poisonAndDeath() {
    if constexpr (Row::kIceAndPoison) {
        if (Yad == 1) {
            health -= ice_and_poison::kPoisonPerFrame;
            ice_and_poison::tint(flash_, 0, Yad);
        }
        // Catches a death by poison, which passes through none of the TakeDamage methods.
        if (health <= 0) {
            death = true;
            if (anim) anim->setTrigger("death");
            invoke(&GroundEnemy::DestroyEnemy, kZoneDeath);
        }
    }
}

template <class Row> void GroundEnemy<Row>::storeKeys() {
    // Stored after scaling, so the preferences receive this frame's values.
    enemy_keys::storeShared(prefs(), start1Health, damage);
    if (hero) hero->storeFoeCredits();
}

template <class Row> void GroundEnemy<Row>::Angry() {
    // Order matters: a hero the row ignores stops even the role's chase, and a role that handles
    // the chase replaces the steps below.
    if (Row::ignores(*hero)) return;
    if (role_ && role_->chase(*this)) return;
    if (enemy_moves::distance(transform(), *player) >= a) {
        bool inFront = enemy_moves::chaseStep(*this, *player, *point, *attackPos, {flip, flip1}, kChaseSpeed);
        // FatherFrost follows the hero but does not strike from here, neither during the chase nor
        // within `a`.
        if (inFront && FatherFrost == 0) Attack();
    } else if (FatherFrost == 0) {
        speed = 0;
        setRun(false);
        Attack();
    }
}

template <class Row> void GroundEnemy<Row>::GoBack() {
    enemy_moves::returnStep(*this, *point, {flip, flip1}, kReturnSpeed);
}

template <class Row>
void GroundEnemy<Row>::strikeWith(void (*hit)(GameObject&, int), Ref<AudioSource>& sound) {
    // Shared by Attack and Attack1, which differ in whom they hit and which sound they pass. `hit`
    // is a plain function pointer, so the lambdas cannot capture and get the damage as an
    // argument.
    if (!attack || !alive() || hero->celebrating()) return;
    // The reload starts even when the circle turns out to hold no one to hit.
    attack = false;
    play(sound);
    if (anim) anim->setTrigger("Attack");
    for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange, isPlayer))
        hit(c->gameObject(), damage);
    invoke(&GroundEnemy::AttackReset, kStrikeReload);
}

template <class Row> void GroundEnemy<Row>::Attack() {
    strikeWith(
        [](GameObject& o, int d) {
            // Colliders without a hero of this row's chapter are passed over; Row::strike decides
            // how the damage lands.
            if (Hero* h = LevelHero::on(&o, Row::kChapter)) Row::strike(*h, d);
        },
        Guardian ? GuardianAttack : Attak1);
}

template <class Row> void GroundEnemy<Row>::Attack1() {
    strikeWith(
        [](GameObject& o, int d) {
            // Looks for a Kira hero whatever the row's chapter, and bypasses Row::strike.
            if (LevelHero* k = LevelHero::on(&o, Chapter::Kira)) k->TakeDamage(d);
        },
        Attak1);
}

template <class Row> void GroundEnemy<Row>::Jump() {
    if (rb) rb->setVelocity(Vec2(0, jumpForce));
}

template <class Row> void GroundEnemy<Row>::onTriggerEnter(Collider2D& other) {
    // Contacts of the first physics step come before the start.
    if (!rb) rb = gameObject().template getComponent<Rigidbody2D>();
    if (!anim) anim = gameObject().template getComponent<Animator>();
    if (other.gameObject().compareTag("Ground")) Jump();
    if (other.gameObject().compareTag("DeathZone")) {
        death = true;
        if (anim) anim->setTrigger("death");
        // Reuses the drop of a killing hit, though `health` is not touched here.
        fall();
        invoke(&GroundEnemy::DestroyEnemy, kZoneDeath);
    }
}

template <class Row> void GroundEnemy<Row>::onTriggerStay(Collider2D& other) {
    if (role_) role_->contact(*this, other);
}

template <class Row> void GroundEnemy<Row>::RandomEvent() {
    Row::kShield.draw(*this, anim.tryGet(), Other);
}

template <class Row> void GroundEnemy<Row>::OffShield() {
    RandomShield::drop(*this, anim.tryGet());
}

template <class Row> void GroundEnemy<Row>::TakeDamage(int da1mage) {
    // Refusing hits on a dead fighter keeps a later blow from scheduling its removal again.
    if (Row::kShield.stops(shield, ShieldHit::Melee) || !alive()) return;
    if constexpr (Row::kMeleeSound) play(Damagee);
    if constexpr (Row::kMeleeBonus) da1mage += enemy_keys::meleeBonus(prefs(), Amplification.tryGet());
    // The bonus is added before halving, and the halving is on integers even where health is a
    // float: 15 with a bonus of 6 gives 21 and takes 10, not 10.5.
    health -= static_cast<Health>(da1mage / 2);
    blink();
    if (!alive()) dieAfter(Row::kMeleeDeath);
}

template <class Row> void GroundEnemy<Row>::TakeDamage1(int damage1) {
    if (Row::kShield.stops(shield, ShieldHit::Shot) || !alive()) return;
    if constexpr (Row::kShotSound) play(Damagee);
    // Unlike a melee hit, a shot takes its full damage.
    health -= static_cast<Health>(damage1);
    blink();
    // The killing hit pays its experience too.
    hero->creditFoeHit(std::nullopt);
    if (!alive()) dieAfter(Row::kShotDeath);
}

template <class Row> void GroundEnemy<Row>::TakeDamage2(int damage2) {
    // For a row without kIceAndPoison the body is empty and the hit does nothing.
    if constexpr (Row::kIceAndPoison) coldHit(Ice, &GroundEnemy::AndIce, damage2);
}

template <class Row> void GroundEnemy<Row>::TakeDamage3(int damage3) {
    if constexpr (Row::kIceAndPoison) coldHit(Yad, &GroundEnemy::AndYad, damage3);
}

// An ice or poison hit: the state starts even on a shielded enemy, which takes no damage. There
// is no flash.
template <class Row> void GroundEnemy<Row>::coldHit(int& state, void (GroundEnemy::*end)(), int damage) {
    const bool shielded = Row::kShield.stops(shield, ShieldHit::Cold);
    if (!shielded && !alive()) return;
    // `state` refers to `Ice` or `Yad`, and `end` is the matching method that clears it after
    // kSeconds.
    state = 1;
    invoke(end, ice_and_poison::kSeconds);
    if (shielded) return;
    play(Damagee);
    health -= static_cast<Health>(damage);
    // Credited before the death test, so the killing ball counts as well.
    EddScore();
    if (!alive()) dieAfter(Row::kColdDeath);
}

template <class Row> void GroundEnemy<Row>::EddScore() {
    hero->creditFoeHit(std::nullopt);
}

template <class Row> void GroundEnemy<Row>::AndIce() {
    Ice = 0;
    // If poison is still active, poisonAndDeath tints the body again on its next run.
    ice_and_poison::endTint(flash_);
}

template <class Row> void GroundEnemy<Row>::AndYad() {
    Yad = 0;
    ice_and_poison::endTint(flash_);
}

template <class Row> void GroundEnemy<Row>::blink() {
    if (anim) anim->setTrigger("Hurt");
    // Without a usable flash the hurt animation still plays, and no reset is scheduled.
    if (!flash_.ready()) return;
    flash_.flash();
    invoke(&GroundEnemy::ResetMaterial, HitFlash::kSeconds);
}

template <class Row> void GroundEnemy<Row>::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

template <class Row> void GroundEnemy<Row>::dieAfter(float delay) {
    death = true;
    if (anim) anim->setTrigger("death");
    fall();
    // The delay depends on the kind of hit, so each row can give melee, shot and cold deaths their
    // own time before removal.
    invoke(&GroundEnemy::DestroyEnemy, delay);
}

template <class Row> void GroundEnemy<Row>::fall() {
    if constexpr (Row::kFly) {
        if (Fly != 1 || !rb) return;
        Vec3 up = transform().up();
        // Thrown along the body's own down direction: an upright body with up (0, 1) gets (0,
        // -kFallSpeed), a tilted one falls at its tilt.
        rb->setVelocity(Vec2(up.x, up.y) * -kFallSpeed);
    }
}

template <class Row> void GroundEnemy<Row>::DestroyEnemy() {
    // Timers may call this more than once, as poisonAndDeath schedules it on each frame at 0
    // health or below. The role hears of the removal only when pay returns true.
    if (payout_.pay(*this, hero.tryGet(), FatherFrost == 0, Guardian) && role_) role_->removed(*this);
}

template <class Row> void GroundEnemy<Row>::setRun(bool on) {
    if (anim) anim->setBool("isRun", on);
}

// The member bodies live in this source file, so a new row needs its own line here or its users
// will not link.
template class GroundEnemy<ArtFighterRow>;
template class GroundEnemy<KiraFighterRow>;
template class GroundEnemy<FillFighterRow>;

} // namespace triada
