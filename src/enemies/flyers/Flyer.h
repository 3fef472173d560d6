#pragma once

#include "enemies/slugs/SmallEnemy.h"
#include "platform/core/Template.h"

namespace triada {

class CircleCollider2D;
class Collider2D;

// What the flyer members add to the shared row: how they go down.
struct FlyerRow {
    SmallEnemyRow shared;
    bool meleeExplodes = false; // a melee death plays the explosion sound
    bool shotDown = false;      // a projectile death explodes and drops the body
};

// The flyer: hovers towards its cruising point (or, for 7 s after a lucky RandomEvent, its low
// point), chases the hero at up to 9 units a second while the hero is off its axis, shoots at
// close range or while the hero touches it, and returns home when the hero leaves. Its removal
// counts no kill. `EnemyFly`, `EnemyFly1` and `EnemyFly3` are its Art, Kira and Fill members.
class Flyer : public SmallEnemy {
public:
    static constexpr float kClimbSpeed = 5.0f;
    static constexpr float kCloseIn = 5.0f;
    static constexpr float kDropSeconds = 7.0f;
    static constexpr float kShotDownRemoval = 1.0f;
    static constexpr float kFallSpeed = 5.0f;

    Ref<Transform> feetpos;
    Ref<Transform> Flypos;
    Template bullet;
    Ref<Transform> firePoint;
    int GoUp = 1;
    Template effect;
    Ref<AudioSource> BaBah;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;

    void Angry();
    void GoBack();
    void Attack();
    void Attack1() { Attack(); }
    void RandomEvent();
    void OffGoUp() { GoUp = 1; }

    static void describe(TypeRegistry& r);

protected:
    explicit Flyer(const FlyerRow& row) : SmallEnemy(row.shared), flyer_(row) {}

    void act() override;
    void afterHealthBar() override;
    void storeOwn() override;
    void deathSequence(Hit how) override;
    void removed() override;

private:
    void explode();
    bool touchesHero() const;

    const FlyerRow& flyer_;
    Ref<CircleCollider2D> touch_;
};

template <Chapter C> class FlyerOf final : public Flyer {
public:
    FlyerOf();
};

using EnemyFly = FlyerOf<Chapter::Art>;
using EnemyFly1 = FlyerOf<Chapter::Kira>;
using EnemyFly3 = FlyerOf<Chapter::Fill>;

} // namespace triada
