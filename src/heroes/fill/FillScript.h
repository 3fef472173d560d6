#pragma once

#include "heroes/controls/PressWatch.h"
#include "heroes/common/HealEffect.h"
#include "shared/HeroStat.h"
#include "heroes/common/HitFlash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "shared/LevelHero.h"

#include <array>
#include <span>

namespace triada {

class AdsManager;
class RegenerationShop;
class Animator;
class AudioSource;
class JoystickController;
class CoinWallet;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class ArtPermanentBoosts;
class PermanentShotBoosts;
class Text;
class FillScript;

// One of Fill's five ball kinds as the hero handles it: its power, the power's maximum and int
// copy, its template and its tablet operations.
struct FillBallKind {
    int number; // NumberBull that picks it
    float FillScript::*power;
    float FillScript::*maximum;
    int FillScript::*powerInt;
    Template FillScript::*ball;
    const char* raise;
    const char* lower;
};

// The Fill hero: a caster who throws the ball kind chosen on her tablet at the power set for it.
// A throw costs the power in energy and can only start on the ground.
class FillScript : public LevelHero {
public:
    static constexpr int kLevels = 30; // hero levels with a counter; the last one leads to 30
    static constexpr float kPowerStep = 15.0f;
    static constexpr float kPowerMaximum = 150.0f;
    static constexpr float kThrowPeriod = 2.0f;
    static constexpr float kThrowPose = 0.3f;
    static constexpr int kFoeHitGain = 4; // experience a foe's accepted projectile hit pays
    static constexpr int kLargeHeal = 125;

    float speed = 0;
    float jumpForce = 0;
    Ref<Rigidbody2D> rb;
    Ref<Animator> anim;
    Ref<Animator> TabletAnim;
    Ref<JoystickController> joystick;
    Ref<AdsManager> AdsM;
    Ref<GameObject> Tablet;
    bool OpenTabl = false;
    bool death = false;
    Ref<AudioSource> Jump;
    bool isGrounded = false;
    Ref<Transform> feetpos;
    float checkRadius = 0;
    int whatIsGround = 0;
    int ScorE = 0;
    Ref<Text> ScoRE;
    int ScorEGuardian = 0;
    int healthf = 0;
    float startHealthf = 0;
    int startHealth1f = 0;
    int health2f = 0;
    Ref<BoostShop> shop;
    Ref<RoundsShop> shop1;
    Ref<ArtPermanentBoosts> shop3;
    Ref<PermanentShotBoosts> shop4;
    int Levelf = 1;
    Ref<Text> levelText;
    std::array<float, kLevels> FinishScore{}; // FinishScoref, FinishScore1f ... FinishScore29f
    std::array<int, kLevels> counters{};      // scf, StScf, StSc1f ... StSc28f
    bool newlevel = false;
    int energy1f = 0;
    float startEnergyf = 0;
    int startEnergy1f = 0;
    int energy2f = 0;
    Ref<GameObject> gunBtn;
    bool gun = true;
    float forceFireBall = 0;
    int FirBol = 0;
    float forceIceBall = 0;
    int IceBol = 0;
    float forceYadBall = 0;
    int YadBol = 0;
    float forceEnergyBall = 0;
    int EnergyBol = 0;
    float forceReZeroBall = 0;
    int ReZeroBol = 0;
    Template bullet;
    Template bullet2;
    Template bullet3;
    Template bullet4;
    Template bullet5;
    Ref<Transform> firePoint;
    Ref<Transform> firePoint1;
    Ref<Transform> firePoint2;
    Ref<Transform> firePoint3;
    Ref<Transform> firePoint4;
    int NumberBull = 0;
    Ref<Text> ConHealthf;
    Ref<triada::CoinWallet> Money;
    Ref<GameObject> Fier;
    Ref<GameObject> Ice;
    Ref<GameObject> Yad;
    Ref<GameObject> Energy;
    Ref<GameObject> ReZero;
    Ref<AudioSource> Attackk;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void OpenTablet();
    void Shoot();
    void CountHealth();
    void AddHealth();
    void TakeDamage(int damage) override;
    void TakeDamage1(int damage1) override;
    // The tablet's choice and power buttons, one per ball kind.
    void chooseBall(int number);
    void raisePower(const FillBallKind& kind);
    void lowerPower(const FillBallKind& kind);

    HeroStat healthStat() override { return {healthf, startHealthf, startHealth1f, health2f}; }
    HeroStat energyStat() { return {energy1f, startEnergyf, startEnergy1f, energy2f}; }
    HeroGauges gauges() override;
    int countHealthf() const { return countHealthf_; }

    // The hero as the rest of the game sees it.
    Chapter chapter() const override { return Chapter::Fill; }
    int& level() override { return Levelf; }
    bool& deathFlag() override { return death; }
    bool celebrating() const override { return newlevel; }
    bool facesRight() const override { return facingRight; }
    bool grounded() const override { return isGrounded; }
    int& kills() override { return ScorE; }
    int& guardianKills() override { return ScorEGuardian; }
    float jumpSpeed() const override { return jumpForce; }
    void rise(float speed) override;
    void groundJump() override;
    void creditFoeHit(std::optional<int> upTo) override;
    void loadFoeCredits() override;
    void storeFoeCredits() override;
    void refillAtCheckpoint() override;

    static std::span<const FillBallKind> ballKinds();
    static const std::array<std::string, kLevels>& counterNames();
    static const std::array<std::string, kLevels>& divisorNames();
    static void describe(TypeRegistry& r);

private:
    void applyLevelRaises();
    void scheduleRegeneration();
    void writeKeys();
    void hurt(int damage);
    void enterDeathZone();

    void Flip();
    void NewLvl();
    void EnD1();
    void EndAnim();
    void AttackReset();
    void AdH();
    void AdS();
    void ST() {}
    void AndHealthAnim();
    void ResetMaterial();

    float moveInput = 0;
    bool facingRight = true;
    bool fell_ = false; // into a death zone: the health bar shows empty till she lives again
    float finishFireBall = 0;
    float finishIceBall = 0;
    float finishYadBall = 0;
    float finishEnergyBall = 0;
    float finishReZeroBall = 0;
    PressWatch gunPress_;
    HitFlash flash_;
    int countHealthf_ = 0;
    HealEffect heal_;
    Ref<triada::RegenerationShop> AllAbilites;
    Ref<GameObject> Krip;
};

} // namespace triada
