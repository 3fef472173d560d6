#pragma once

#include "arena/NetHero.h"
#include "heroes/art/ArtMoves.h"
#include "heroes/art/ArtStats.h"
#include "platform/core/Template.h"

#include <array>

namespace triada {

class RegenerationShop;
class ArtShotgunRound;
class CoinWallet;
class ArenaArtWeaponMode;

// The networked Art hero of the arena: Art's run, jumps, melee, ultimate, shotgun, shield and
// experience on the copy its player owns. Its melee and ultimate hurt the other players' Art
// heroes: the hit goes through the room to the victim's own client, which applies it.
class ArenaArtHero : public NetHero, public ArtMoves<ArenaArtHero>, public ArtStats<int> {
    friend struct ArtMoves<ArenaArtHero>;

public:
    // Of Art's ladder (kCounters) the first 25 counters are stored ("score" ... "StartScore23")
    // and the arena's experience stops at level 25.
    static constexpr int kWaveCost = 85;
    static constexpr int kBulletBoostCost = 105;

    int bullet11 = 7;
    float startBullet = 0;
    int startBullet1 = 0;
    int Bullet2 = 0;
    Ref<Text> bulletText;
    Ref<GameObject> gunBtn;
    Ref<GameObject> btnWave;
    Ref<GameObject> Wave1;
    Ref<GameObject> PanelShop;
    Ref<GameObject> Btnshop;
    Ref<GameObject> a;
    int timer1Bullet = 0;
    Ref<GameObject> BtnshopBullet;
    Ref<GameObject> b;
    Ref<GameObject> JB2;
    Ref<::triada::CoinWallet> Money;
    Ref<AudioSource> Shot1;
    Ref<AudioSource> Shot2;
    Ref<AudioSource> Attak1;
    Ref<AudioSource> ShielD;
    std::array<int, kCounters> counters{};
    int Level = 1;
    Ref<GameObject> ShotgunPanel;
    Template bullet;
    bool gun = true;
    Ref<ArtShotgunRound> BL;
    Ref<AudioSource> AudUltimate;
    int ScorEE = 0;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void Jump1();
    void jB();
    void Attack();
    void Ultimate();
    void Shoot();
    void wave();
    void ButtonShop();
    void ButtonExitShop();
    void ButtonWave();
    void ButtonBullet();
    void TakeDamage(int damage) override;

    bool closeCombat() const;
    bool shotgunMode() const;
    bool shieldRaised() const { return shield; }
    bool attackReady() const { return attack; }
    bool waveUnlocked() const { return TimerWave; }

    static void describe(TypeRegistry& r);

    Chapter chapter() const override { return Chapter::Art; }
    int& level() override { return Level; }
    HeroStat healthStat() override { return {health, startHealth, startHealth1, health2}; }
    HeroGauges gauges() override;
    int& kills() override { return ScorEE; }

protected:
    void Flip() override;

private:
    void startProgress();
    void startPurchases();
    void raise();
    void readCounters();
    void writeKeys();
    void pollButtons();
    void showWeaponMode();
    void credit(int gain, int upTo);
    std::vector<Collider2D*> inReach() const;
    // Damage to the other Art heroes in the melee circle.
    void strike(int damage, bool earn);

    void jb();
    void UltAtt();
    void showWave(bool on);

    bool Yes = true;
    bool D = true;
    bool TimerWave = false;
    bool attack = true;
    bool shield = false;
    std::array<float, kCounters> FinishScore{};
    Ref<Text> levelText;
    Ref<ArenaArtWeaponMode> RB;
    Ref<GameObject> Replbtn;
    Ref<GameObject> btnShield;
    Ref<GameObject> btnAttack;
    Ref<::triada::RegenerationShop> AllAbilites;
    PressWatch shieldPress_;
    PressWatch attackPress_;
    PressWatch gunPress_;
    std::array<int, ArtMoves<ArenaArtHero>::kShopBoosts.size()> shopFlags_{}; // the coin shops' boost flags
    std::array<int, 4> boosts_{}; // the timed ones of health, shield, damage, rounds
};

} // namespace triada
