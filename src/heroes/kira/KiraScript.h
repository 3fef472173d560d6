/*
 * Holds the state of one shooter object that can be either the played hero or one of her clones,
 * with CloneKira deciding which. The platform drives it through the start, update and trigger
 * overrides, and the rest of the game goes through the LevelHero overrides, some of which return
 * references so that a caller changes the hero's own fields. Behaviour comes in from the KiraMoves
 * base, which is handed this object, while the energy and health numbers live in the KiraStats
 * base. Her shots read Lev and write timer1Bullet1 directly, so both fields are state shared with
 * the projectile code.
 */
#pragma once

#include "heroes/controls/PressWatch.h"
#include "heroes/common/HealEffect.h"
#include "shared/HeroStat.h"
#include "heroes/common/HitFlash.h"
#include "heroes/kira/KiraMoves.h"
#include "heroes/kira/KiraStats.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "shared/LevelHero.h"

#include <array>

namespace triada {

// These classes appear here only as the targets of Ref members, so a declaration is enough. A
// source file that follows one of those references needs the full header of the class.
class AdsManager;
class RegenerationShop;
class Animator;
class AudioSource;
class DiamondShop;
class JoystickController;
class CoinWallet;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class ArtPermanentBoosts;
class PermanentShotBoosts;
class Text;

// The Kira hero: a shooter whose shots cost energy, with a speed burst, stealth and two clones
// per game level. The same behaviour drives a clone (CloneKira = 1), which walks forward on its
// own, shoots whatever enemy is in its trigger and never dies.
class KiraScript : public LevelHero, public KiraMoves<KiraScript>, public KiraStats {
    // KiraMoves is a base that works on the derived object it is given, and a base has no access
    // to private members of its derived class without this.
    friend struct KiraMoves<KiraScript>;

public:
    // FinishScore, counters and both name tables take their size from this, so their valid indices
    // run from 0 to 20. After a change, extend both name tables too: one with too few initialisers
    // still compiles and ends in empty strings.
    static constexpr int kLevels = 21; // hero levels with a counter; the last one leads to 22
    static constexpr float kStealthSeconds = 15.0f;
    static constexpr float kStealthRest = 10.0f;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kBurstPeriod = 7.0f;
    static constexpr float kCloneWalk = 4.0f;
    static constexpr int kClonesPerLevel = 2;
    static constexpr int kFoeHitGain = 1; // experience a foe's accepted projectile hit pays
    static constexpr int kLargeHeal = 70;
    static constexpr int kCloneButtonLevel = 20;

    float speed = 0;
    float jumpForce = 0;
    Ref<GameObject> btnJump;
    Ref<Rigidbody2D> rb;
    bool death1 = false;
    Ref<GameObject> gunBtn;
    Ref<GameObject> BtnSpeed;
    Ref<GameObject> btnSp;
    Ref<GameObject> aa;
    // A shot overwrites this from the saved progress as it starts, passing the current value as
    // the fallback. The value 1 means the advert half of the doubled-shot boost is on.
    int timer1Bullet1 = 0;
    Ref<GameObject> BtnshopBullet1;
    Ref<GameObject> bb;
    Ref<triada::CoinWallet> Money;
    Template bullet;
    Ref<Transform> firePoint;
    std::array<float, kLevels> FinishScore{}; // FinishScorek, FinishScore1k ... FinishScore20k
    // Shots read this at launch to decide on their level bonus, so a change affects later shots
    // and leaves those already in flight alone.
    int Lev = 1;
    Ref<Text> levelText;
    std::array<int, kLevels> counters{}; // sc, StSc, StSc1 ... StSc19
    bool newlevel = false;
    bool gun = true;
    Ref<BoostShop> shop;
    Ref<RoundsShop> shop1;
    Ref<ArtPermanentBoosts> shop3;
    Ref<PermanentShotBoosts> shop4;
    bool isGrounded = false;
    Ref<Transform> feetpos;
    float checkRadius = 0;
    int whatIsGround = 0;
    Ref<AudioSource> Jump;
    Ref<AudioSource> Attackk;
    Ref<AudioSource> AudioSpeed;
    Ref<JoystickController> joystick;
    Ref<Text> ConHealth;
    bool stealth = false;
    Ref<GameObject> btnStealth;
    Ref<Text> StealthTxT;
    float StealthTimer = 0;
    Ref<AdsManager> AdsM;
    int ScorE = 0;
    Ref<Text> ScoRE;
    int ScorEGuardian = 0;
    Template KiraClone;
    // Has to be set to 1 on a clone; the default 0 makes the object the played hero.
    int CloneKira = 0;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;

    void Shoot();
    void Speed1();
    void ButtonSpeed();
    void ButtonBullet1();
    void Stealth();
    void btnKiraClone();
    void CountHealth();
    void AddHealth();
    void Jump1();
    void TakeDamage(int damage) override;
    void TakeDamage1(int damage1) override;

    // Tests for exactly 1, so any other value counts as the played hero.
    bool isClone() const { return CloneKira == 1; }
    HeroStat healthStat() override { return KiraMoves::health(*this); }
    // The qualifier is required: the private bool named energy hides the function of that name in
    // KiraMoves, and a bare energy(*this) would not compile.
    HeroStat energyStat() { return KiraMoves::energy(*this); }
    HeroGauges gauges() override;
    // A clone is a LevelHero as well, so this is how code holding the base type tells it from the
    // hero being played.
    bool playedHere() const override { return !isClone(); }
    int countKHealth() const { return countKHealth_; }
    int clonesLeft() const { return CountClone; }
    bool burstReady() const { return Ys; }
    Color tint() const { return flash_.tintColor(); }

    // The hero as the rest of the game sees it.
    Chapter chapter() const override { return Chapter::Kira; }
    // Returns the field itself and not a copy, so an assignment through it changes Lev at once,
    // without any check or follow-up step here. The same holds for deathFlag, kills and
    // guardianKills.
    int& level() override { return Lev; }
    bool& deathFlag() override { return death1; }
    bool celebrating() const override { return newlevel; }
    bool facesRight() const override { return facingRight; }
    bool grounded() const override { return isGrounded; }
    bool stealthed() const override { return stealth; }
    int& kills() override { return ScorE; }
    int& guardianKills() override { return ScorEGuardian; }
    float jumpSpeed() const override { return jumpForce; }
    // A definition that keeps this parameter name hides the speed field, which then has to be
    // written as this->speed.
    void rise(float speed) override;
    void groundJump() override;
    void creditFoeHit(std::optional<int> upTo) override;
    void loadFoeCredits() override;
    void storeFoeCredits() override;
    void refillAtCheckpoint() override;

    static const std::array<std::string, kLevels>& counterNames();
    static const std::array<std::string, kLevels>& divisorNames();
    static void describe(TypeRegistry& r);

private:
    void startHero();
    void startPlayer();
    void heroFrame();
    void cloneFrame();
    void applyLevelRaises();
    void scheduleRegeneration();
    void readCounters();
    void writeKeys();
    void hurt(int damage);
    void enterDeathZone();

    void Flip();
    void Shot1();
    void EndSpeed();
    void EndSpeed1();
    void Ys1();
    void AndStealth();
    void AddStealth();
    void AdH();
    void AdS();
    void ST() {}
    void AndHealthAnim();
    void flash();
    void ResetMaterial();
    void setBool(const char* name, bool v);
    static void play(const Ref<AudioSource>& source);

    float moveInput = 0;
    bool fell_ = false;            // into a death zone: the health bar shows empty till she lives again
    bool stealthRefilled_ = false; // from the rest's end to the next stealth the button shows full
    Ref<Animator> anim;
    bool facingRight = true;
    HitFlash flash_;
    bool Ys = true;
    bool C = true;
    bool TimerSpeed = false;
    bool energy = true;
    PressWatch gunPress_;
    int countKHealth_ = 0;
    HealEffect heal_;
    Ref<triada::DiamondShop> DiamondShop1;
    Ref<triada::RegenerationShop> AllAbilites;
    int Shot = 0;
    // Starts at 2, the allowance for one level, and clonesLeft reports what remains.
    int CountClone = kClonesPerLevel;
    Ref<GameObject> ButtonClone;
    Ref<Text> CountCloneText;
    Ref<GameObject> Krip;
};

} // namespace triada
