#pragma once

#include "heroes/projectiles/KiraFillHits.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "savedata/SaveKeys.h"

namespace triada {

class FillUpgrades;
class FillScript;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class PermanentShotBoosts;

// What tells Fill's five balls apart: the upgrade and the hero counter that add to the damage,
// how an Enemy3 is hit, how long the ball lives and whether it waits before it flies.
struct FillBallRule {
    int FillUpgrades::*upgrade;
    SaveKey<int> upgradeKey;
    int FillScript::*counter;
    SaveKey<int> counterKey;
    const char* enemy3Operation;
    bool removedByEnemy3;
    float lifetime;
    bool delayedLaunch;
};

// A ball thrown by Fill, one class for the five balls `Bullet31` ... `Bullet35`, each with its
// row of kFillBalls. On creation it works out its damage from the
// damage boosts, the shot upgrades and the power Fill set for its kind; it hits the first enemy
// it touches (the energy ball passes through Enemy3) and vanishes on ground or when its time
// is up.
class FillBall : public Behaviour {
public:
    static constexpr float kLaunchSecond = 2.0f;

    float speed = 0;
    Ref<Rigidbody2D> rb;
    int damage1 = 0;
    Ref<BoostShop> shop;
    Ref<RoundsShop> shop1;
    Ref<PermanentShotBoosts> shop4;
    Ref<FillScript> Fill;
    Ref<triada::FillUpgrades> Amplification3;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    explicit FillBall(const FillBallRule& rule) : rule_(rule) {}

    const FillBallRule& rule() const { return rule_; }
    float timer() const { return Timer; }
    // The bonus of a hero counter: only the powers on the 15-step grid, 15 to 150, count.
    static int counterBonus(int power);

    // Registers the five balls, each under its data name with its row.
    static void describe(TypeRegistry& r);

private:
    void destroyBullet();
    void launch();
    void adoptLevelReferences();

    FillBallRule rule_;
    float Timer = 0;
};

} // namespace triada
