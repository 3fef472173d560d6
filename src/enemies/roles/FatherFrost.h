#pragma once

#include "enemies/common/PatrolFlags.h"
#include "heroes/common/HitFlash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class ArtUpgrades;
class Animator;
class LevelHero;
class AudioSource;
class ArtGroundFighter;
class Rigidbody2D;

// Father Frost's gun: it walks like a ground fighter of the Art chapter but has no health of
// its own, and shoots its `bullet` at the hero standing near it or in its trigger for as long as
// the fighter on "ДедМороз" is alive. Hits only make it flash; a death zone removes it.
class FatherFrost : public Behaviour {
public:
    static constexpr const char* kFighterName = "ДедМороз";

    float speed = 0;
    float flip = 0;
    float flip1 = 180;
    float jumpForce = 0;
    int positionOfPatrol = 0;
    Ref<Transform> point;
    float stoppingDistance = 0;
    int isPlayer = 0;
    bool shield = false;
    Ref<LevelHero> art;
    Ref<AudioSource> Attak1;
    Ref<AudioSource> Damagee;
    float a = 0;
    Ref<triada::ArtUpgrades> Amplification;
    int Fly = 0;
    bool death = false;
    int Other = 0;
    Template bullet;
    Ref<Transform> firePoint;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;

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
    void TakeDamage(int da1mage);
    void TakeDamage1(int damage1);

    const PatrolFlags& flags() const { return flags_; }
    bool strikeReady() const { return attack; }

    static void describe(TypeRegistry& r);

private:
    bool fighterAlive() const;
    void blink();
    void setRun(bool on);

    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    Ref<Transform> player;
    PatrolFlags flags_;
    bool attack = true;
    float ResetAttack = 0;
    Ref<triada::ArtGroundFighter> Enemy;
    HitFlash flash_;
    bool removed_ = false;
};

} // namespace triada
