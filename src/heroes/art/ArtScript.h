#pragma once

#include "heroes/art/ArtMoves.h"
#include "heroes/art/ArtStats.h"
#include "heroes/common/HitFlash.h"
#include "heroes/controls/PressWatch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "shared/LevelHero.h"

#include <array>
#include <vector>

namespace triada {

class AdsManager;
class RegenerationShop;
class ArtUpgrades;
class Animator;
class AudioSource;
class ArtShotgunRound;
class DiamondShop;
class JoystickController;
class CoinWallet;
class WeaponModeButton;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class ArtPermanentBoosts;
class PermanentShotBoosts;
class SpriteRenderer;
class Text;
class LevelPanels;

// The Art hero of the Art chapter: runs under the joystick, jumps (jet boots from hero level
// 21), swings, fires the ultimate, the shotgun, the shield and the wave, drinks potions, takes
// damage, earns experience and keeps its progress in the store. Other behaviours read and write
// its public fields directly (enemies read `Level` and add to `ScorE`, the jump button reads
// `isGrounded`, `rb`, `jumpForce` and `Jump`, the continue panel revives through `death`,
// `health` and `health2`).
class ArtScript : public LevelHero, public ArtMoves<ArtScript>, public ArtStats<float> {
    friend struct ArtMoves<ArtScript>;

public:
    static constexpr int kStartRounds = 7;
    static constexpr int kRoundsPerSkill = 5; // per magazine upgrade level 1-5
    static constexpr int kLargeHeal = 125;

    float speed = 0;
    float jumpForce = 0;
    int bullet11 = 0;
    float startBullet = 0;
    int startBullet1 = 0;
    int Bullet2 = 0;
    Ref<Text> bulletText;
    bool newlevel = false;
    Ref<GameObject> btnJump;
    Ref<GameObject> btnShield;
    Ref<GameObject> btnAttack;
    Ref<GameObject> gunBtn;
    Ref<GameObject> btnWave;
    Ref<GameObject> Wave1;
    Ref<GameObject> btnUltimate;
    Ref<GameObject> PanelShop;
    Ref<GameObject> Btnshop;
    Ref<GameObject> a;
    int timer1Bullet = 0;
    Ref<GameObject> BtnshopBullet;
    Ref<GameObject> b;
    Ref<GameObject> JB2;
    Ref<::triada::CoinWallet> Money;
    Ref<Rigidbody2D> rb;
    Ref<AudioSource> Shot1;
    Ref<AudioSource> Shot2;
    Ref<AudioSource> Attak1;
    Ref<AudioSource> ShielD;
    Ref<AudioSource> Jump;
    Ref<AudioSource> AudioWave;
    Ref<AudioSource> AudUltimate;
    bool isGrounded = false;
    Ref<Transform> feetpos;
    float checkRadius = 0;
    int whatIsGround = 0; // layer mask
    bool death = false;
    // "score", "StartScore", "StartScore1" ... "StartScore29"; the first 25 are stored.
    std::array<int, kCounters> counters{};
    int Level = 1;
    Ref<Text> levelText;
    Ref<WeaponModeButton> RB;
    Ref<GameObject> ShotgunPanel;
    Ref<Transform> firePoint;
    Template bullet;
    Ref<GameObject> Replbtn;
    bool gun = true;
    Ref<triada::BoostShop> shop;
    Ref<triada::RoundsShop> shop1;
    Ref<triada::ArtPermanentBoosts> shop3;
    Ref<triada::PermanentShotBoosts> shop4;
    Ref<ArtShotgunRound> BL;
    Ref<::triada::ArtUpgrades> Amplification;
    Ref<JoystickController> joystick;
    Ref<AdsManager> AdsM;
    Ref<Text> ConHealth;
    int ScorE = 0;
    Ref<Text> ScoRE;
    int ScorEGuardian = 0;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    // Jumps (bound to scene buttons).
    void Jump1();
    void jB();
    // Combat, called by the frame while their buttons are held.
    void Attack();
    void Ultimate();
    void Shoot();
    // Scene buttons.
    void wave();
    void ButtonShop();
    void ButtonExitShop();
    void ButtonWave();
    void ButtonBullet();
    void CountHealth();
    void AddHealth();
    // Damage from melee enemies and from projectiles.
    void TakeDamage(int damage) override;
    void TakeDamage1(int damage1) override;
    // Experience from melee hits and the Krip ally (hero levels 1-24).
    void AddScore(int Plus);

    // Read-only views of the hero's private state.
    int potions() const { return countHealth; }
    bool facesRight() const override { return facingRight; }
    bool attackReady() const { return attack; }
    bool waveReady() const { return Yes; }
    bool waveUnlocked() const { return TimerWave; }
    bool shieldRaised() const { return shield; }
    float horizontalInput() const { return moveInput; }
    float divisor(int counter) const { return FinishScore[counter]; }
    ::triada::DiamondShop* diamondShop() const { return DiamondShop.tryGet(); }
    ::triada::RegenerationShop* allAbilites() const { return AllAbilites.tryGet(); }
    GameObject* krip() const { return Krip.tryGet(); }

    // The hero as the rest of the game sees it.
    Chapter chapter() const override { return Chapter::Art; }
    int& level() override { return Level; }
    bool& deathFlag() override { return death; }
    bool celebrating() const override { return newlevel; }
    bool grounded() const override { return isGrounded; }
    HeroStat healthStat() override { return {health, startHealth, startHealth1, health2}; }
    HeroGauges gauges() override;
    int& kills() override { return ScorE; }
    int& guardianKills() override { return ScorEGuardian; }
    float jumpSpeed() const override { return jumpForce; }
    void rise(float speed) override;
    void groundJump() override;
    void creditAllyHit(int gain) override { AddScore(gain); }
    void loadAllyCredits() override;
    void storeAllyCredits() override;
    void refillAtCheckpoint() override;
    ::triada::ArtUpgrades* attackUpgrade() const override { return Amplification.tryGet(); }

    static void describe(TypeRegistry& r);

private:
    void startBoosts();
    void readCounters();
    void writeKeys();
    void pollButtons();
    void showWeaponMode();
    void hurt(int damage);
    void creditShot();
    // The colliders of the melee circle on the enemy layers.
    std::vector<Collider2D*> inReach() const;
    bool closeCombat() const;
    bool shotgunMode() const;
    LevelPanels& levelUi() const;
    void setBool(const char* name, bool v);
    void setTrigger(const char* name);
    static void play(const Ref<AudioSource>& source);

    void Flip();
    void jb();
    void UltAtt();
    void showWave(bool on);
    void AndHealthAnim();
    void flash();
    void ResetMaterial();
    void Upgrade();

    float moveInput = 0;
    bool fell_ = false; // into a death zone: the health bar shows empty till the hero lives again
    bool Yes = true;
    bool D = true;
    bool TimerWave = false;
    float PosbtnJump = 0;
    float PosbtnShield = 0;
    float PosbtnAttack = 0;
    float PosGunBtn = 0;
    float PosUltimateBtn = 0;
    float PosJBBtn = 0;
    Ref<Animator> anim;
    bool facingRight = true;
    bool attack = true;
    bool shield = true;
    std::array<float, kCounters> FinishScore{}; // "FinishScore" ... "FinishScore30"
    HitFlash flash_;
    int countHealth = 0;
    Ref<Animator> AddHealthAnim;
    Ref<AudioSource> AddHealthAudio;
    Ref<GameObject> AddHealth1;
    Ref<::triada::DiamondShop> DiamondShop;
    Ref<::triada::RegenerationShop> AllAbilites;
    Ref<GameObject> Krip;

    PressWatch shieldPress_;
    PressWatch attackPress_;
    PressWatch gunPress_;
    PressWatch ultimatePress_;
};

} // namespace triada
