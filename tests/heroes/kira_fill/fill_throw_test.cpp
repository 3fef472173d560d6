/*
 * Exercises Fill's throws: what they cost, how many balls appear, when they move, and when a throw
 * is refused; the last test covers damage, healing and death. A test builds the hero, runs a
 * frame, sets the ball and its power, then either holds the gun button or calls `Shoot()`. Time is
 * counted in frames of 0.02 s, and the frame counts are chosen around the 2 s reload and the
 * lifetimes of the balls.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "shared/wallets/CoinWallet.h"

#include "heroes/fill/FillScript.h"
#include "heroes/fill/FillBall.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada::testing {
namespace {

class FillThrow : public KiraFillLevel {};

struct ThrowCase {
    int ball;
    const char* shot;
    float power;
    int energyAfter;
    int balls;
};

TEST_F(FillThrow, AThrowCostsTheChosenPowerOnce) {
    // Starting from 500 energy, a power of 45 leaves 455. A power of 0 costs nothing but still
    // throws a ball.
    const ThrowCase cases[] =
        {
            {1, "FireBallShot", 45, 455, 1},   {2, "IceBallShot", 30, 470, 1},
            {3, "YadBallShot", 0, 500, 1},     {4, "EnergyBallShot", 150, 350, 1},
            {5, "ReZeroBallShot", 60, 440, 4}, // the volley: one cost, four balls
        };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.shot);
        engine.world().removeScene();
        FillScript& fill = buildFill();
        frames(1);
        fill.chooseBall(c.ball);
        // The entry holds a pointer to the hero's power field for that ball, so the table can set
        // any of the five powers in one statement.
        fill.*FillScript::ballKinds()[static_cast<size_t>(c.ball - 1)].power = c.power;
        press(*obj("gunBtn"));
        // The hold cannot be much longer: a fire ball lives about a second and would be gone
        // before it is counted.
        frames(50); // one second held: the 2 s reload allows a single throw
        EXPECT_EQ(fill.energy1f, c.energyAfter);
        EXPECT_EQ(count(c.shot), c.balls);
        EXPECT_EQ(fill.energy2f, 500 - c.energyAfter);
    }
}

TEST_F(FillThrow, TheReZeroVolleyHangsAtTheFourPointsThenFlies) {
    FillScript& fill = buildFill([](FillScript& f) { f.forceReZeroBall = 15; });
    frames(1);
    fill.chooseBall(5);
    fill.Shoot();
    frames(1);
    std::vector<float> heights;
    std::vector<FillBall*> balls;
    for (auto& o : engine.world().objects())
        if (o->name() == "ReZeroBallShot") {
            heights.push_back(o->transform().position().y);
            balls.push_back(o->getComponent<FillBall>());
        }
    // The heights are in the world's object order, not sorted, so `balls[0]` is the one at height
    // 1.
    EXPECT_EQ(heights, (std::vector<float>{1, 2, 4, 3}));
    ASSERT_EQ(balls.size(), 4u);
    frames(50);
    EXPECT_FLOAT_EQ(balls[0]->rb->velocity().x, 0);
    // 106 frames have now passed since the throw, about 2.12 s; at 51 frames the ball was still
    // hanging.
    frames(55); // into the third second of the ball's life
    EXPECT_FLOAT_EQ(balls[0]->rb->velocity().x, 5);
}

TEST_F(FillThrow, NoThrowInTheAirEvenWithTheButtonHeld) {
    FillScript& fill = buildFill([](FillScript& f) { f.forceFireBall = 30; });
    removeGround();
    frames(1);
    press(*obj("gunBtn"));
    frames(20);
    EXPECT_FALSE(fill.isGrounded);
    EXPECT_EQ(count("FireBallShot"), 0);
    EXPECT_EQ(fill.energy1f, 500);
    // The button is still held, so landing alone must release the throw, which costs 30.
    ground->setActive(true);
    frames(2);
    EXPECT_EQ(count("FireBallShot"), 1);
    EXPECT_EQ(fill.energy1f, 470);
}

TEST_F(FillThrow, ThrowingNeedsEnergyAboveZeroButMayOverspend) {
    FillScript& fill = buildFill([](FillScript& f) {
        f.energy1f = 10;
        f.forceFireBall = 150;
    });
    frames(1);
    press(*obj("gunBtn"));
    frames(150); // three seconds: one reload passes, but energy is gone after the first throw
    // 10 - 150 = -140. A second throw would have left -290, so this check, not the ball count,
    // proves that there was none. The bar shows -140 over the starting 10, which is -14.
    EXPECT_EQ(fill.energy1f, -140);
    EXPECT_EQ(count("FireBallShot"), 0); // the first ball has lived its second
    EXPECT_FLOAT_EQ(KiraFillLevel::fill("SheildBar"), -14.0f);
}

TEST_F(FillThrow, DeathByDamageAndTheLargeHealOfFill) {
    FillScript& fill = buildFill([](FillScript& f) { f.healthf = 300; });
    fill.Money->money = 5;
    frames(1);
    fill.CountHealth();
    fill.TakeDamage(130);
    fill.AddHealth();
    // 300 - 130 = 170, and the large heal adds 125. Of the 130 recorded as missing, 5 remain.
    EXPECT_EQ(fill.healthf, 295);
    EXPECT_EQ(fill.health2f, 5);
    fill.TakeDamage1(400);
    EXPECT_TRUE(fill.death);
    EXPECT_TRUE(obj("Panel")->activeSelf());
    float x = fill.transform().position().x;
    engine.input().overrideAxis("Horizontal", 1);
    frames(10);
    EXPECT_FLOAT_EQ(fill.transform().position().x, x); // a dead hero does not run
}

} // namespace
} // namespace triada::testing
