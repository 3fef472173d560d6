/*
 * Runs a melee enemy from one update a frame: scale to the hero's level, set the patrol flags,
 * make one movement, then refresh the health bar. Strikes come out of the chase step and share a
 * ready flag that a timer gives back; both damage entry points meet in hurt. Death is a delayed
 * removal, so frames keep running until the object is destroyed. start must come first, since it
 * fills the player reference and the full health that update uses.
 */
#include "enemies/ground/PlainArtFighter.h"

#include "enemies/common/EnemyHealthBar.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/LevelScaling.h"
#include "enemies/common/PatrolOperations.h"
#include "enemies/common/RandomShield.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "shared/LevelHero.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

namespace {
constexpr float kChaseSpeed = 4.0f;
constexpr float kReturnSpeed = 2.0f;
constexpr float kStrikeReload = 2.0f;
} // namespace

void PlainArtFighter::start() {
    // Taken before update first scales the enemy, so it holds the health the scene set.
    startHealth = static_cast<float>(health);
    if (GameObject* p = findWithTag("Player")) player = &p->transform();
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    kPlainArtFighterShield.start(*this, false);
    flash_.setup(gameObject());
    if (!art)
        Log::warning("Enemyy on '" + gameObject().name() +
                     "' start: its field 'art' is not set; it stands still");
}

void PlainArtFighter::update() {
    if (!art) return; // warned on start
    scaleByLevel(kEnemyyBands, art->level(), health, startHealth, damage);
    float toHero =
        enemy_moves::testPatrol(flags_, transform(), *point, *player, positionOfPatrol, stoppingDistance, shield);
    if (flags_.chill) {
        speed = 0;
        setRun(false);
    } else if (flags_.angry) {
        // Measured before Angry moves the enemy, so the run animation follows the distance at the
        // start of the frame.
        bool far = toHero >= a;
        Angry();
        setRun(far);
    } else if (flags_.goBack) {
        GoBack();
        setRun(true);
    }
    showEnemyHealth(healthBarEnemy.tryGet(), static_cast<float>(health), startHealth);
}

void PlainArtFighter::Angry() {
    if (enemy_moves::distance(transform(), *player) >= a) {
        // A true result from the step means a strike is due even though the hero is still `a` or
        // more away.
        if (enemy_moves::chaseStep(*this, *player, *point, *attackPos, {flip, flip1}, kChaseSpeed)) Attack();
    } else {
        speed = 0;
        setRun(false);
        Attack();
    }
}

void PlainArtFighter::GoBack() {
    enemy_moves::returnStep(*this, *point, {flip, flip1}, kReturnSpeed);
}

void PlainArtFighter::Attack() {
    // A dead enemy still gets frames until its removal; the health test keeps it from striking in
    // that time.
    if (!attack || health <= 0 || art->celebrating()) return;
    // Spent before the hits and restored by AttackReset 2 seconds later, even when the circle held
    // no hero.
    attack = false;
    if (anim) anim->setTrigger("Attack");
    for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange, isPlayer))
        if (LevelHero* hero = LevelHero::on(&c->gameObject(), Chapter::Art)) hero->TakeDamage(damage);
    invoke(&PlainArtFighter::AttackReset, kStrikeReload);
}

void PlainArtFighter::TakeDamage(int damage) {
    // Integer division drops the odd half: a hit of 25 costs 12, and a hit of 1 costs 0 yet still
    // counts as a hit. The parameter hides the field of the same name.
    hurt(damage / 2, ShieldHit::Melee);
}

void PlainArtFighter::TakeDamage1(int damage1) {
    hurt(damage1, ShieldHit::Shot);
}

// A shield stops the damage; the death test runs whatever the shield. A dead Enemyy pays nothing,
// so starting its removal again is harmless.
void PlainArtFighter::hurt(int amount, ShieldHit hit) {
    if (!kPlainArtFighterShield.stops(shield, hit)) {
        health -= amount;
        if (anim) anim->setTrigger("Hurt");
        // Without a ready flash no timer is started, as there would be nothing to restore.
        if (flash_.ready()) {
            flash_.flash();
            invoke(&PlainArtFighter::ResetMaterial, HitFlash::kSeconds);
        }
    }
    if (health <= 0) {
        if (anim) anim->setTrigger("death");
        invoke(&PlainArtFighter::DestroyEnemy, kDeathDelay);
    }
}

void PlainArtFighter::Jump() {
    // Replaces the whole velocity, so sideways motion stops and the hop does not depend on how
    // fast the body was falling.
    if (rb) rb->setVelocity(Vec2(0, jumpForce));
}

void PlainArtFighter::onTriggerEnter(Collider2D& other) {
    // Contacts of the first physics step come before the start.
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    if (!anim) anim = gameObject().getComponent<Animator>();
    if (other.gameObject().compareTag("Ground")) Jump();
    // The zone starts the removal whatever the health or the shield, with the same delay as a
    // killing hit.
    if (other.gameObject().compareTag("DeathZone")) {
        if (anim) anim->setTrigger("death");
        invoke(&PlainArtFighter::DestroyEnemy, kDeathDelay);
    }
}

void PlainArtFighter::RandomEvent() {
    kPlainArtFighterShield.draw(*this, anim.tryGet(), 0);
}

void PlainArtFighter::OffShield() {
    RandomShield::drop(*this, anim.tryGet());
}

void PlainArtFighter::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

void PlainArtFighter::DestroyEnemy() {
    destroy(gameObject());
}

void PlainArtFighter::setRun(bool on) {
    if (anim) anim->setBool("isRun", on);
}

void PlainArtFighter::describe(TypeRegistry& r) {
    r.add<PlainArtFighter>("Enemyy", [](TypeRegistry::Builder<PlainArtFighter>& b) {
        b.field("speed", &PlainArtFighter::speed)
            .field("flip", &PlainArtFighter::flip)
            .field("flip1", &PlainArtFighter::flip1)
            .field("jumpForce", &PlainArtFighter::jumpForce)
            .field("positionOfPatrol", &PlainArtFighter::positionOfPatrol)
            .field("point", &PlainArtFighter::point)
            .field("stoppingDistance", &PlainArtFighter::stoppingDistance)
            .field("attackPos", &PlainArtFighter::attackPos)
            .field("attackRange", &PlainArtFighter::attackRange)
            .field("isPlayer", &PlainArtFighter::isPlayer)
            .field("damage", &PlainArtFighter::damage)
            .field("health", &PlainArtFighter::health)
            .field("healthBarEnemy", &PlainArtFighter::healthBarEnemy)
            .field("shield", &PlainArtFighter::shield)
            .field("art", &PlainArtFighter::art)
            .field("a", &PlainArtFighter::a);
        describePatrolOperations(b);
    });
}

} // namespace triada
