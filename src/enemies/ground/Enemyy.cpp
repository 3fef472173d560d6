/*
 * Runs a ground enemy that patrols around a point, chases the hero and strikes the Art hero at
 * close range. Each frame update scales it to the hero's level, refreshes the patrol flags, makes
 * one move and shows the health. Timers started with invoke do the rest: they reload the strike,
 * raise and drop the shield, end the hit flash and remove the body. The `shield` flag links the
 * two halves, since it is passed to the patrol test and also stops damage in hurt.
 */
#include "enemies/ground/Enemyy.h"

#include "enemies/common/EnemyHealthBar.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/LevelScaling.h"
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
// The shield draws come 5, 8, 11 s after start. A raised shield lasts 2 s, less than the 3 s
// period, so one raised at 5 s is down at 7 s, before the next draw.
constexpr float kShieldFirst = 5.0f;
constexpr float kShieldPeriod = 3.0f;
constexpr float kShieldSeconds = 2.0f;
constexpr int kShieldDraws = 3;
} // namespace

void Enemyy::start() {
    // Taken before the first scaling, so it holds the health set for this object; update passes it
    // to the scaling and the health bar.
    startHealth = static_cast<float>(health);
    if (GameObject* p = findWithTag("Player")) player = &p->transform();
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    invokeRepeating(&Enemyy::RandomEvent, kShieldFirst, kShieldPeriod);
    flash_.setup(gameObject());
    if (!art)
        Log::warning("Enemyy on '" + gameObject().name() +
                     "' start: its field 'art' is not set; it stands still");
}

void Enemyy::update() {
    if (!art) return; // warned on start
    scaleByLevel(kEnemyyBands, art->level(), health, startHealth, damage);
    // Needs `point` and `player` set, as both are dereferenced here. The distance it returns is
    // the one from before this frame's move.
    float toHero =
        enemy_moves::testPatrol(flags_, transform(), *point, *player, positionOfPatrol, stoppingDistance, shield);
    if (flags_.chill) {
        speed = 0;
        setRun(false);
    } else if (flags_.angry) {
        // Decided before Angry moves the body, so the run animation matches the branch Angry
        // takes. With `a` = 2, a distance of 2 still runs and 1.9 stands.
        bool far = toHero >= a;
        Angry();
        setRun(far);
    } else if (flags_.goBack) {
        GoBack();
        setRun(true);
    }
    showEnemyHealth(healthBarEnemy.tryGet(), static_cast<float>(health), startHealth);
}

void Enemyy::Angry() {
    if (enemy_moves::distance(transform(), *player) >= a) {
        // While closing in, a strike depends on the result of chaseStep; within `a` the enemy
        // stops and tries one on every frame, held back by the checks in Attack.
        if (enemy_moves::chaseStep(*this, *player, *point, *attackPos, {flip, flip1}, kChaseSpeed)) Attack();
    } else {
        speed = 0;
        setRun(false);
        Attack();
    }
}

void Enemyy::GoBack() {
    enemy_moves::returnStep(*this, *point, {flip, flip1}, kReturnSpeed);
}

void Enemyy::Attack() {
    if (!attack || health <= 0 || art->celebrating()) return;
    // Cleared before the search, so a swing that finds no hero still costs the full 2 s reload.
    attack = false;
    if (anim) anim->setTrigger("Attack");
    for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange, isPlayer))
        if (LevelHero* hero = LevelHero::on(&c->gameObject(), Chapter::Art)) hero->TakeDamage(damage);
    invoke(&Enemyy::AttackReset, kStrikeReload);
}

void Enemyy::TakeDamage(int damage) {
    // Integer halving drops the remainder: 7 takes 3 health, and 1 takes none but still shows the
    // hurt reaction.
    hurt(damage / 2);
}

void Enemyy::TakeDamage1(int damage1) {
    hurt(damage1);
}

// A shield stops the damage; the death test runs whatever the shield. A dead Enemyy pays nothing,
// so starting its removal again is harmless.
void Enemyy::hurt(int amount) {
    if (!shield) {
        health -= amount;
        if (anim) anim->setTrigger("Hurt");
        if (flash_.ready()) {
            flash_.flash();
            invoke(&Enemyy::ResetMaterial, HitFlash::kSeconds);
        }
    }
    if (health <= 0) {
        if (anim) anim->setTrigger("death");
        invoke(&Enemyy::DestroyEnemy, kDeathDelay);
    }
}

void Enemyy::Jump() {
    // Replaces the whole velocity, so sideways motion stops on each ground contact.
    if (rb) rb->setVelocity(Vec2(0, jumpForce));
}

void Enemyy::onTriggerEnter(Collider2D& other) {
    // Contacts of the first physics step come before the start.
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    if (!anim) anim = gameObject().getComponent<Animator>();
    if (other.gameObject().compareTag("Ground")) Jump();
    if (other.gameObject().compareTag("DeathZone")) {
        // The fall ends with the same trigger and delay as a killing hit, but leaves `health`
        // unchanged.
        if (anim) anim->setTrigger("death");
        invoke(&Enemyy::DestroyEnemy, kDeathDelay);
    }
}

void Enemyy::RandomEvent() {
    // Only a draw of exactly 1 raises the shield; other draws leave things as they are until the
    // next period.
    if (random().range(0, kShieldDraws) != 1) return;
    shield = true;
    if (anim) anim->setBool("Shield", true);
    invoke(&Enemyy::OffShield, kShieldSeconds);
}

void Enemyy::OffShield() {
    shield = false;
    if (anim) anim->setBool("Shield", false);
}

void Enemyy::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

void Enemyy::DestroyEnemy() {
    destroy(gameObject());
}

void Enemyy::setRun(bool on) {
    if (anim) anim->setBool("isRun", on);
}

void Enemyy::describe(TypeRegistry& r) {
    r.add<Enemyy>("Enemyy", [](TypeRegistry::Builder<Enemyy>& b) {
        // The strings are the registered names, independent of the C++ identifiers, so renaming a
        // member must leave its string alone to keep the registered name.
        b.field("speed", &Enemyy::speed)
            .field("flip", &Enemyy::flip)
            .field("flip1", &Enemyy::flip1)
            .field("jumpForce", &Enemyy::jumpForce)
            .field("positionOfPatrol", &Enemyy::positionOfPatrol)
            .field("point", &Enemyy::point)
            .field("stoppingDistance", &Enemyy::stoppingDistance)
            .field("attackPos", &Enemyy::attackPos)
            .field("attackRange", &Enemyy::attackRange)
            .field("isPlayer", &Enemyy::isPlayer)
            .field("damage", &Enemyy::damage)
            .field("health", &Enemyy::health)
            .field("healthBarEnemy", &Enemyy::healthBarEnemy)
            .field("shield", &Enemyy::shield)
            .field("art", &Enemyy::art)
            .field("a", &Enemyy::a)
            .method("TakeDamage", &Enemyy::TakeDamage)
            .method("TakeDamage1", &Enemyy::TakeDamage1)
            .method("Attack", &Enemyy::Attack)
            .method("Angry", &Enemyy::Angry)
            .method("GoBack", &Enemyy::GoBack)
            .method("Jump", &Enemyy::Jump)
            .method("Chill", &Enemyy::Chill)
            .method("RandomEvent", &Enemyy::RandomEvent)
            .method("OffShield", &Enemyy::OffShield)
            .method("AttackReset", &Enemyy::AttackReset)
            .method("ResetMaterial", &Enemyy::ResetMaterial)
            .method("DestroyEnemy", &Enemyy::DestroyEnemy);
    });
}

} // namespace triada
