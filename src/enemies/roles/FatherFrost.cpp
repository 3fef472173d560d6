/*
 * Moves a gun about like a patrolling fighter and fires bullets while a separate fighter, found by
 * its scene name on start, still has health. Two paths lead to Attack, the near branch of Angry
 * and the hero staying in the trigger, and one ready flag holds both to a shared reload. update
 * draws a new reload length at the end of each frame for the next shot to use. Hits are shown but
 * cost nothing; a death zone starts the delayed removal that pays the kill.
 */
#include "enemies/roles/FatherFrost.h"

#include "economy/shops/ArtUpgrades.h"
#include "enemies/common/EnemyKeys.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/PatrolOperations.h"
#include "enemies/common/RandomShield.h"
#include "enemies/ground/ArtGroundFighter.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/LevelHero.h"

namespace triada {

namespace {
constexpr float kChaseSpeed = 4.0f;
constexpr float kReturnSpeed = 2.0f;
constexpr float kCooldownLow = 0.2f;
constexpr float kCooldownHigh = 2.0f;
constexpr float kZoneDeath = 0.5f;
constexpr float kFallSpeed = 5.0f;

void play(const Ref<AudioSource>& s) {
    // An unset sound is skipped.
    if (AudioSource* source = s.tryGet()) source->play();
}
} // namespace

void FatherFrost::start() {
    GameObject* fighter = find(kFighterName);
    // Without that object the reference stays empty, and fighterAlive then keeps the gun silent.
    Enemy = fighter ? fighter->getComponent<triada::ArtGroundFighter>() : nullptr;
    Enemy.setLabel("Enemy (the Enemy on the scene object \"ДедМороз\")");
    if (GameObject* p = findWithTag("Player")) player = &p->transform();
    player.setLabel("player (the object tagged \"Player\")");
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    kFatherFrostShield.start(*this, Other == 1);
    flash_.setup(gameObject());
}

void FatherFrost::update() {
    float toHero = enemy_moves::distance(transform(), *player);
    // The last argument matches ArtFighterRow::givesUp: it holds with the shield down, and with
    // the shield up only once the hero is dead.
    flags_.test(enemy_moves::distance(transform(), *point), float(positionOfPatrol), toHero, stoppingDistance, !shield,
                !shield || art->dead());
    if (flags_.chill) {
        speed = 0;
        setRun(false);
    } else if (flags_.angry) {
        Angry();
        setRun(toHero >= a);
    } else if (flags_.goBack) {
        GoBack();
        setRun(true);
    }
    // Drawn every frame, so a shot reloads for the last value drawn, between 0.2 and 2 seconds.
    ResetAttack = random().range(kCooldownLow, kCooldownHigh);
}

void FatherFrost::Angry() {
    if (art->dead()) return;
    if (enemy_moves::distance(transform(), *player) >= a) {
        // The hero is passed as the strike point too and the result is dropped: here the gun only
        // walks, and it shoots once nearer than `a`.
        enemy_moves::chaseStep(*this, *player, *point, *player, {flip, flip1}, kChaseSpeed);
    } else {
        speed = 0;
        setRun(false);
        Attack();
    }
}

void FatherFrost::GoBack() { enemy_moves::returnStep(*this, *point, {flip, flip1}, kReturnSpeed); }

// The fighter removed from the scene counts as dead: the gun falls silent.
bool FatherFrost::fighterAlive() const {
    const triada::ArtGroundFighter* fighter = Enemy.tryGet();
    return fighter && fighter->health > 0;
}

void FatherFrost::Attack() {
    if (!attack || !fighterAlive() || art->celebrating()) return;
    // Cleared at once, so a chase and a trigger contact in the same frame fire one bullet between
    // them.
    attack = false;
    play(Attak1);
    instantiate(bullet, firePoint->position(), firePoint->rotation());
    invoke(&FatherFrost::AttackReset, ResetAttack);
}

void FatherFrost::onTriggerStay(Collider2D& other) {
    if (other.gameObject().compareTag("Player")) Attack();
}

void FatherFrost::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Ground")) Jump();
    if (other.gameObject().compareTag("DeathZone")) {
        death = true;
        if (anim) anim->setTrigger("death");
        if (Fly == 1 && rb) {
            Vec3 up = transform().up();
            // The body is thrown along its own down axis: upright, up is (0, 1) and the velocity
            // becomes (0, -5).
            rb->setVelocity(Vec2(up.x, up.y) * -kFallSpeed);
        }
        invoke(&FatherFrost::DestroyEnemy, kZoneDeath);
    }
}

void FatherFrost::Jump() {
    if (rb) rb->setVelocity(Vec2(0, jumpForce));
}

void FatherFrost::RandomEvent() {
    kFatherFrostShield.draw(*this, anim.tryGet(), Other);
}

void FatherFrost::OffShield() {
    RandomShield::drop(*this, anim.tryGet());
}

// The amount has no name because the gun has no health to take it from.
void FatherFrost::TakeDamage(int) {
    // A hit stopped by the shield ends here, without sound, upgrade read or flash.
    if (kFatherFrostShield.stops(shield, ShieldHit::Melee)) return;
    play(Damagee);
    enemy_keys::meleeBonus(prefs(), Amplification.tryGet()); // reads the attack upgrade in
    blink();
}

void FatherFrost::TakeDamage1(int) {
    if (!kFatherFrostShield.stops(shield, ShieldHit::Shot)) blink();
}

void FatherFrost::blink() {
    if (!flash_.ready()) return;
    flash_.flash();
    invoke(&FatherFrost::ResetMaterial, HitFlash::kSeconds);
}

void FatherFrost::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

// Two zone timers may fall in one frame; only the first removes the gun and pays its kill.
void FatherFrost::DestroyEnemy() {
    if (removed_) return;
    removed_ = true;
    destroy(gameObject());
    // The hero may be gone by the time the timer runs; the gun is then removed without a kill
    // being counted.
    if (LevelHero* hero = art.tryGet()) hero->kills() += 1;
}

void FatherFrost::setRun(bool on) {
    if (anim) anim->setBool("isRun", on);
}

void FatherFrost::describe(TypeRegistry& r) {
    // `Enemy` and `player` are not scene fields, as start looks them up.
    r.add<FatherFrost>("FatherFrost", [](TypeRegistry::Builder<FatherFrost>& b) {
        b.field("speed", &FatherFrost::speed)
            .field("flip", &FatherFrost::flip)
            .field("flip1", &FatherFrost::flip1)
            .field("jumpForce", &FatherFrost::jumpForce)
            .field("positionOfPatrol", &FatherFrost::positionOfPatrol)
            .field("point", &FatherFrost::point)
            .field("stoppingDistance", &FatherFrost::stoppingDistance)
            .field("isPlayer", &FatherFrost::isPlayer)
            .field("shield", &FatherFrost::shield)
            .field("art", &FatherFrost::art)
            .field("Attak1", &FatherFrost::Attak1)
            .field("Damagee", &FatherFrost::Damagee)
            .field("a", &FatherFrost::a)
            .field("Amplification", &FatherFrost::Amplification)
            .field("Fly", &FatherFrost::Fly)
            .field("death", &FatherFrost::death)
            .field("Other", &FatherFrost::Other)
            .field("bullet", &FatherFrost::bullet)
            .field("firePoint", &FatherFrost::firePoint);
        describePatrolOperations(b);
    });
}

} // namespace triada
