#pragma once

#include "enemies/common/EnemyHealthBar.h"
#include "enemies/common/EnemyKeys.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/common/LevelScaling.h"
#include "enemies/common/MeleeFighterFields.h"
#include "enemies/common/PatrolFlags.h"
#include "enemies/common/RandomShield.h"
#include "heroes/common/HitFlash.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/Hero.h"

namespace triada {

// The arena's table of growth with the hero's level.
inline constexpr ScalingBand kArenaEnemyBands[] = {
    {7, 9, {{{155, 30}, {240, 15}}}, 35, 35, 10},
    {10, kTopLevel, {{{185, 35}, {275, 31}}}, 45, 45, 25},
    {15, kTopLevel, {{{235, 55}, {330, 56}}}, 55, 55, 30},
    {18, kTopLevel, {{{300, 95}, {395, 96}}}, 65, 65, 40},
    {22, kTopLevel, {{{375, 150}, {470, 151}}}, 75, 75, 55},
};

// A melee enemy of an arena, fighting the local player's networked hero of Kind::kChapter (looked up
// every frame on the object tagged "Player", since the hero is made after the enemy). It is the
// ground fighter's patrol, chase, strike, return, random shield and hops, facing by mirroring its
// scale. Each client runs its own enemies against its own hero. `Kind` gives the hero's chapter,
// the hero level up to which a projectile hit pays experience and what the hit does (Enem1, Enem2).
template <class Kind> class NetEnemy : public Behaviour, public MeleeFighterFields {
public:
    static constexpr float kDeathDelay = 0.5f;

    float speed = 0;
    float Flipp1 = 1;
    float Flipp2 = 1;
    int health = 0;
    bool Death = false; // Enem1 only: died of damage
    int Other = 0;      // non-zero: a one-strike enemy that does not grow

    void start() override {
        Death = false;
        start1Health = static_cast<float>(health);
        anim = gameObject().template getComponent<Animator>();
        rb = gameObject().template getComponent<Rigidbody2D>();
        kArenaFoeShield.start(*this, false);
        flash_.setup(gameObject());
    }

    void update() override {
        GameObject* p = findWithTag("Player");
        player = p ? &p->transform() : nullptr;
        hero = Hero::on(p, Kind::kChapter, true);
        if (!hero || !point) return;
        if (Other == 0) scaleByLevel(kArenaEnemyBands, hero->level(), health, start1Health, damage);
        enemy_moves::testPatrol(flags_, transform(), *point, *player, positionOfPatrol, stoppingDistance,
                                shield);
        if (flags_.chill) {
            speed = 0;
            setRun(false);
        } else if (flags_.angry) {
            Angry();
        } else if (flags_.goBack) {
            GoBack();
            setRun(true);
        }
        showEnemyHealth(healthBarEnemy.tryGet(), static_cast<float>(health), start1Health);
        enemy_keys::storeShared(prefs(), start1Health, damage);
    }

    void Angry() {
        if (!hero || hero->dead()) return;
        float d = enemy_moves::distance(transform(), *player);
        if (d >= a) {
            enemy_moves::moveTowards(*this, *player, kChaseSpeed);
            faceTowards(*player, true);
            setRun(true);
            Vec3 at = attackPos->position(), me = transform().position(), h = player->position();
            if ((h.x - me.x) * (at.x - h.x) >= 0) Attack();
        } else {
            speed = 0;
            setRun(false);
            Attack();
        }
    }

    void GoBack() {
        enemy_moves::moveTowards(*this, *point, kReturnSpeed);
        faceTowards(*point, false);
    }

    void Attack() {
        if (!attack || health <= 0 || !hero || hero->celebrating()) return;
        attack = false;
        if (Attak1) Attak1->play();
        if (anim) anim->setTrigger("Attack");
        for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange, isPlayer))
            if (Hero* h = Hero::on(&c->gameObject(), Kind::kChapter, true)) h->TakeDamage(damage);
        if (Other == 0) invoke(&NetEnemy::AttackReset, kStrikeReload);
    }

    // The hero's melee: half damage; a one-strike enemy has no shield against it.
    void TakeDamage(int da1mage) {
        if (!kArenaFoeShield.stops(shield, ShieldHit::Melee, Other)) {
            if (Damagee) Damagee->play();
            health -= da1mage / 2;
            blink();
        }
        if (health <= 0) {
            Death = Kind::kMarksDeath;
            dieAfter();
        }
    }

    void TakeDamage1(int damage1) {
        if (!kArenaFoeShield.stops(shield, ShieldHit::Shot, Other)) {
            health -= damage1;
            blink();
            if (hero) hero->creditFoeHit(Kind::kLastLevelCredited);
        }
        Kind::hit(*this, hero.tryGet());
    }

    void Jump() {
        if (rb) rb->setVelocity(Vec2(0, jumpForce));
    }
    void RandomEvent() { kArenaFoeShield.draw(*this, anim.tryGet(), Other); }
    void OffShield() { RandomShield::drop(*this, anim.tryGet()); }
    void AttackReset() { attack = true; }
    void ResetMaterial() {
        if (flash_.ready()) flash_.reset();
    }
    void DestroyEnemy() { destroy(gameObject()); }

    void onTriggerEnter(Collider2D& other) override {
        if (other.gameObject().compareTag("Ground")) Jump();
        // A fall removes the enemy without touching health or Death.
        if (other.gameObject().compareTag("DeathZone")) dieAfter();
    }

    void dieAfter() {
        if (anim) anim->setTrigger("death");
        // The delay leaves the death animation half a second before the object goes.
        invoke(&NetEnemy::DestroyEnemy, kDeathDelay);
    }

    const PatrolFlags& flags() const { return flags_; }
    // Null while no object tagged "Player" carries this Hero type.
    Hero* target() const { return hero.tryGet(); }

    template <class T> static void describeNetEnemy(TypeRegistry::Builder<T>& b) {
        b.field("speed", &T::speed)
            .field("Flipp1", &T::Flipp1)
            .field("Flipp2", &T::Flipp2);
        describeReach(b);
        b.field("health", &T::health);
        describeGuard(b);
        describeStrikeSounds(b);
        b.field("Other", &T::Other)
            .method("TakeDamage", &T::TakeDamage)
            .method("TakeDamage1", &T::TakeDamage1)
            .method("Attack", &T::Attack)
            .method("Angry", &T::Angry)
            .method("GoBack", &T::GoBack)
            .method("Jump", &T::Jump)
            .method("RandomEvent", &T::RandomEvent)
            .method("OffShield", &T::OffShield)
            .method("AttackReset", &T::AttackReset)
            .method("ResetMaterial", &T::ResetMaterial)
            .method("DestroyEnemy", &T::DestroyEnemy);
    }

private:
    // Faces by mirroring the scale: (Flipp1, Flipp2) looks along +x, (-Flipp1, Flipp2) along -x.
    void face(bool right) { transform().setLocalScale(Vec3(right ? Flipp1 : -Flipp1, Flipp2, 0)); }
    // Chasing: by the patrol point first (below it -x, above it +x), then by the hero, who wins.
    // Walking back: the way it walks.
    void faceTowards(const Transform& target, bool chasing) {
        float x = transform().position().x;
        if (chasing) {
            face(x >= point->position().x);
            // Overwrites the facing just set. A hero at exactly the same x counts as not to the
            // right, so the enemy looks along -x.
            face(target.position().x > x);
        } else {
            face(x < point->position().x);
        }
    }
    void blink() {
        // Without a flash set up there is nothing to undo, so no reset is scheduled either.
        if (!flash_.ready()) return;
        flash_.flash();
        invoke(&NetEnemy::ResetMaterial, HitFlash::kSeconds);
    }
    void setRun(bool on) {
        if (anim) anim->setBool("isRun", on);
    }

    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    // Both are refreshed at the start of each update and may be null.
    Ref<Transform> player;
    Ref<Hero> hero;
    PatrolFlags flags_;
    // True when a strike is ready; Attack clears it and AttackReset sets it again 2 s later.
    bool attack = true;
    HitFlash flash_;
};

} // namespace triada
