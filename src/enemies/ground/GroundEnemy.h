#pragma once

#include "enemies/common/KillPayout.h"
#include "enemies/common/MeleeFighterFields.h"
#include "enemies/common/PatrolFlags.h"
#include "enemies/ground/GroundRole.h"
#include "heroes/common/HitFlash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

#include <memory>

namespace triada {

class ArtUpgrades;
class Animator;
class AudioSource;
class Rigidbody2D;

// The ground fighter of a chapter (Enemy, Enemy1, Enemy3; Row is one of GroundRows.h). It idles
// at its patrol point, chases the hero who comes nearer than `stoppingDistance` at 4 units per
// second, strikes when the hero stands between it and its strike point (or is closer than `a`),
// walks back at 2 units per second once the hero is out of range, hops when its trigger meets
// "Ground", raises a shield at random, grows with the hero level, flashes when hit and, once dead,
// is removed by DestroyEnemy, which adds the kill to the hero's counters.
//
// Each frame: level scaling; the idle/chase/return flags (one movement per frame, in the order
// chill, angry, goBack); movement; health bar; role step; poison and death (Fill); late role steps;
// the shooters' cool-down draw; the shared keys. A special role (GroundRole) branches off there.
template <class Row> class GroundEnemy : public Behaviour, public MeleeFighterFields {
public:
    using Hero = typename Row::Hero;
    using Health = typename Row::Health;
    static constexpr float kCreepSpeed = 0.1f;
    static constexpr float kZoneDeath = 0.5f;
    static constexpr float kFallSpeed = 5.0f;

    float speed = Row::kSpeed;
    float flip = 0;
    float flip1 = 180;
    Health health = 0;
    Ref<Hero> hero; // registered as the row's hero field: art, Kira, Fill
    Ref<::triada::ArtUpgrades> Amplification;   // Enemy only
    int Fly = 0;                                // Enemy only
    bool death = false;
    int Other = 0;
    // Fields the special roles read.
    int FatherFrost = 0;
    Template bullet;
    Ref<Transform> firePoint;
    Template appeal;
    Ref<Transform> appealPoint;
    int Appe = 0;
    int Snowman = 0;
    Ref<Transform> AndPoint;
    Ref<Transform> GoPoint;
    int Shot = 0;
    int CloneKira = 0; // Enemy1 only
    bool Guardian = false;
    bool GoShotAttack = true;
    Ref<AudioSource> GuardianAttack;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;

    // Damage entry points.
    void TakeDamage(int da1mage);
    void TakeDamage1(int damage1);
    void TakeDamage2(int damage2); // ice (Fill chapter)
    void TakeDamage3(int damage3); // poison (Fill chapter)
    void EddScore();

    void Attack();
    void Attack1();
    void Angry();
    void GoBack();
    void Jump();
    void Chill() { speed = 0; }
    void RandomEvent();
    void OffShield();
    void AttackReset() { attack = true; }
    void ResetMaterial();
    void DestroyEnemy();
    void AndIce();
    void AndYad();

    // A role takes its branches of the frame from the next frame on.
    void setRole(std::unique_ptr<GroundRole<Row>> role) { role_ = std::move(role); }
    GroundRole<Row>* role() const { return role_.get(); }
    // The roles' shots and summon use the strike's ready flag; AttackReset sets it again.
    void spendStrike() { attack = false; }

    // Read-only views of the private state.
    const PatrolFlags& flags() const { return flags_; }
    bool strikeReady() const { return attack; }
    int frozen() const { return Ice; }
    int poisoned() const { return Yad; }
    float shotCooldown() const { return ResetAttack; }
    Transform* target() const { return player.tryGet(); }
    const HitFlash& flash() const { return flash_; }
    bool paid() const { return payout_.paid(); }

    // Declares the family's fields and operations on a member's registration (GroundEnemyFields.h).
    template <class T> static void describeFamily(TypeRegistry::Builder<T>& b);

private:
    bool plainFrame() const { return !Row::kClone || CloneKira == 0; }
    bool weakerTable() const { return Other != 0 || (Row::kClone && CloneKira != 0); }
    void scale();
    void setFlags();
    void move();
    void roleStep();
    void poisonAndDeath();
    void storeKeys();
    void strikeWith(void (*hit)(GameObject&, int), Ref<AudioSource>& sound);
    void coldHit(int& state, void (GroundEnemy::*end)(), int damage);
    void blink();
    void dieAfter(float delay);
    void fall();
    void setRun(bool on);
    bool alive() const { return health > 0; }

    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    Ref<Transform> player;
    PatrolFlags flags_; // chill, angry, goBack
    bool AndgoBack = false;
    bool attack = true;
    float ResetAttack = 0;
    bool IdleGuardian = false;
    int Yad = 0;
    int Ice = 0;
    HitFlash flash_;
    KillPayout payout_;
    std::unique_ptr<GroundRole<Row>> role_;
};

} // namespace triada
