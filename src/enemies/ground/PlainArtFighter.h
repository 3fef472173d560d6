#pragma once

#include "enemies/common/PatrolFlags.h"
#include "enemies/common/RandomShield.h"
#include "heroes/common/HitFlash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class LevelHero;
class Rigidbody2D;

// The plain melee enemy of the Art chapter: the ground fighter's patrol, chase, strike, return,
// random shield and hops, with a two-band scaling of its own, a give-up test on the shield alone
// and no sounds. Its hero comes from the scene (`art`). Projectiles of every hero hit it; its death
// pays nothing and nothing of it is stored.
class PlainArtFighter : public Behaviour {
public:
    static constexpr float kDeathDelay = 0.5f;

    float speed = 4;
    float flip = 0;
    float flip1 = 180;
    float jumpForce = 0;
    int positionOfPatrol = 0;
    Ref<Transform> point;
    float stoppingDistance = 0;
    Ref<Transform> attackPos;
    float attackRange = 0;
    int isPlayer = 0;
    int damage = 0;
    int health = 0;
    Ref<GameObject> healthBarEnemy;
    bool shield = false;
    Ref<LevelHero> art;
    float a = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void TakeDamage(int damage);
    void TakeDamage1(int damage1);
    void Attack();
    void Angry();
    void GoBack();
    void Jump();
    void Chill() { speed = 0; }
    void RandomEvent();
    void OffShield();
    void AttackReset() { attack = true; }
    void ResetMaterial();
    void DestroyEnemy();

    float fullHealth() const { return startHealth; }
    const PatrolFlags& flags() const { return flags_; }
    const HitFlash& flash() const { return flash_; }

    static void describe(TypeRegistry& r);

private:
    void hurt(int amount, ShieldHit hit);
    void setRun(bool on);

    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    Ref<Transform> player;
    PatrolFlags flags_;
    bool attack = true;
    float startHealth = 0;
    HitFlash flash_;
};

} // namespace triada
