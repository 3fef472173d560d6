#pragma once

#include "enemies/common/EnemyMoves.h"
#include "enemies/common/KillPayout.h"
#include "enemies/common/LevelScaling.h"
#include "enemies/common/PatrolFlags.h"
#include "heroes/common/HitFlash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "shared/LevelHero.h"

#include <optional>
#include <span>

namespace triada {

class ArtUpgrades;
class Animator;
class AudioSource;
class Rigidbody2D;

// What tells the chapter members of the slug and flyer families apart: the hero they fight and
// what their damage entry points play and pay. The Kira and Fill members keep their hero's
// experience counters in the store, since their hits credit the hero.
struct SmallEnemyRow {
    Chapter chapter = Chapter::Art;
    bool meleeSound = false;         // TakeDamage plays the hurt sound
    bool meleeBonus = false;         // TakeDamage adds the Art hero's attack upgrade
    bool projectileSound = false;    // the projectile, ice and poison entry points play it
    std::optional<int> creditUpTo{}; // a hit's experience stops after this hero level
    bool iceAndPoison = false;       // TakeDamage2, TakeDamage3 and the frozen and poisoned states
    bool giveUpOnDeadHero = false;
    bool dyingHitsPay = false;       // a hit on the dying enemy still credits its experience
    std::span<const ScalingBand> bands{};
};

// The slugs and the flyers: small enemies that idle at a patrol point, chase the hero within
// their aggro radius, return when it leaves and grow with the hero level. This base holds what
// both families share: the three state flags, the health bar, the damage entry points with the
// hit flash, the freeze and the poison, the experience they credit, and the store keys.
class SmallEnemy : public Behaviour {
public:
    enum class Hit { Melee, Projectile, Ice, Poison };
    static constexpr float kRemoval = 0.5f;
    static constexpr float kAttackReload = 2.0f;
    static constexpr float kReturnSpeed = 2.0f;
    static constexpr float kChaseSpeed = 4.0f;

    float speed = 0;
    float flip = 0;
    float flip1 = 180;
    int positionOfPatrol = 0;
    Ref<Transform> point;
    Ref<Transform> player;
    float stoppingDistance = 0;
    PatrolFlags flags;
    bool attack = true;
    Ref<Transform> attackPos;
    float attackRange = 0;
    int isPlayer = 0;
    float health = 0;
    float start1Health = 0;
    Ref<GameObject> healthBarEnemy;
    Ref<LevelHero> heroRef; // registered as the chapter's hero field: art, Kira, Fill
    Ref<AudioSource> Attak1;
    Ref<AudioSource> Damagee;
    float a = 0;
    Ref<::triada::ArtUpgrades> Amplification;
    bool death = false;
    int Yad = 0;
    int Ice = 0;

    void awake() override;
    void start() override;
    void update() override;

    void TakeDamage(int da1mage) { hurt(da1mage, Hit::Melee); }
    void TakeDamage1(int damage1) { hurt(damage1, Hit::Projectile); }
    void TakeDamage2(int damage2) { hurt(damage2, Hit::Ice); }
    void TakeDamage3(int damage3) { hurt(damage3, Hit::Poison); }
    void EddScore();
    void AndIce();
    void AndYad();
    void Chill() { speed = 0; }
    void AttackReset() { attack = true; }
    void ResetMaterial();
    void DestroyEnemy();

    const SmallEnemyRow& row() const { return row_; }
    // The chapter's hero, when bound.
    LevelHero* hero() const { return heroRef.tryGet(); }
    int heroLevel() const { return hero() ? hero()->level() : 0; }
    bool heroCelebrating() const { return hero() && hero()->celebrating(); }

    // The fields and operations every member registers; the member adds its own first.
    template <class T> static void describeShared(TypeRegistry::Builder<T>& b, const SmallEnemyRow& row);
    Color tint() const { return flash_.tintColor(); }

protected:
    explicit SmallEnemy(const SmallEnemyRow& row) : row_(row) {}

    // The member's own steps of the frame.
    virtual int* scaledDamage() { return nullptr; }
    virtual void act() = 0;
    virtual void afterHealthBar() {}
    virtual void storeOwn() = 0;
    // Starts dying after a damage entry point took the last health.
    virtual void deathSequence(Hit how) = 0;
    // The removal: the slugs count a kill, the flyers do not.
    virtual void removed() = 0;

    // A template carries its points as children of the enemy; left there they would travel
    // with it, so on start they stay where they were placed.
    void keepInPlace(const Ref<Transform>& spot);
    float distanceTo(const Transform& t) const;
    void moveTowards(const Transform& t, float unitsPerSecond);
    void face(float yAngle);
    enemy_moves::Facing facing() const { return {flip, flip1}; }
    // Removes the enemy; `countsKill` pays its hero a kill. Only the first call does anything.
    void remove(bool countsKill);
    void dieAfter(float seconds);
    Animator* animator() const { return anim.tryGet(); }
    // The animator's "isRun" flag: walking or crawling, else standing.
    void setRun(bool on);
    Rigidbody2D* body() const { return rb.tryGet(); }
    static void play(const Ref<AudioSource>& source);

private:
    void hurt(int amount, Hit how);
    void updateFlags();
    void poisonAndDeath();

    const SmallEnemyRow& row_;
    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    HitFlash flash_;
    KillPayout payout_;
};

} // namespace triada
