#pragma once

#include "arena/NetHero.h"
#include "heroes/kira/KiraMoves.h"
#include "heroes/kira/KiraStats.h"
#include "platform/core/Template.h"

#include <array>

namespace triada {

class RegenerationShop;
class DiamondShop;
class CoinWallet;

// The networked Kira hero of the arena: Kira's run, jump, energy shots and speed burst on the
// copy its player owns. Each shot appears on every client of the room; only the shooter's copy
// decides whom it hits.
class ArenaKiraHero : public NetHero, public KiraMoves<ArenaKiraHero>, public KiraStats {
    friend struct KiraMoves<ArenaKiraHero>;

public:
    // One counter per rung of Kira's ladder; the arena keeps the first 8 ("sc", "StSc" ... "StSc6").
    static constexpr int kCounters = 21;
    static constexpr size_t kStoredCounters = 8;
    static constexpr int kSpeedCost = 95;
    static constexpr int kBulletBoostCost = 130;
    static constexpr size_t kRaiseRows = 1; // the raises from Lev 3 (health) and 5 (energy)

    Template bullet;
    bool gun = true;
    int Lev = 1;
    int ScorE = 0; // enemies beaten here; the arena's Enem2 counts its kills on it
    std::array<int, kCounters> counters{};
    int timer1Bullet1 = 0;
    Ref<AudioSource> Attackk;
    Ref<GameObject> BtnSpeed;
    Ref<GameObject> btnSp;
    Ref<GameObject> aa;
    Ref<GameObject> BtnshopBullet1;
    Ref<GameObject> bb;
    Ref<::triada::CoinWallet> Money;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void Jump1();
    void Shoot();
    void Speed1();
    void ButtonSpeed();
    void ButtonBullet1();
    void TakeDamage(int damage) override;

    static void describe(TypeRegistry& r);

    Chapter chapter() const override { return Chapter::Kira; }
    int& level() override { return Lev; }
    HeroStat healthStat() override { return KiraMoves::health(*this); }
    HeroGauges gauges() override;
    int& kills() override { return ScorE; }
    void creditFoeHit(std::optional<int> upTo) override;

protected:
    void Flip() override;

private:
    void EndSpeed();
    void Ys1();

    bool Ys = true;
    bool C = true;
    bool TimerSpeed = false;
    Ref<Text> levelText;
    Ref<GameObject> gunBtn;
    PressWatch gunPress_;
    Ref<::triada::DiamondShop> DiamondShop1;
    Ref<::triada::RegenerationShop> AllAbilites;
    int healthBoost_ = 0; // the coin shop's timed health and energy boosts, read on start
    int energyBoost_ = 0;
};

} // namespace triada
