/*
 * Covers Fill's tablet, where the power of her five balls is raised and lowered, and the effects
 * of her level on ball buttons and energy. Power changes go through the entries of `ballKinds()`,
 * and the tests then compare the hero's field, the bar on screen and the stored copy. These three
 * do not move together: the field changes at once, the bar on a late update while the tablet is
 * open, and the store on the hero's frame.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "heroes/fill/FillScript.h"

namespace triada::testing {
namespace {

class FillTablet : public KiraFillLevel {
protected:
    // Balls are numbered from 1 and the list is indexed from 0. The number must be 1 to 5: 0 would
    // turn into a huge index after the cast.
    const FillBallKind& kind(int number) { return FillScript::ballKinds()[static_cast<size_t>(number - 1)]; }
    // Fill with her tablet open: its power buttons and bars are within reach.
    FillScript& openTablet() {
        FillScript& fill = buildFill();
        frames(1);
        // This call toggles the tablet, so a second call closes it again. The frame before it lets
        // the hero start first.
        fill.OpenTablet();
        frames(1);
        return fill;
    }
};

struct PowerCase {
    float start;
    int raises;
    int lowers;
    float expected;
};

TEST_F(FillTablet, PowersMoveInStepsOfFifteenBetweenZeroAndTheMaximum) {
    // A raise adds 15 while the power is below 150, and a lower takes 15 while it is above 0; the
    // result is not clamped. So 145 goes to 160 and then stays there, 10 goes to -5, and 30
    // lowered five times goes to 15, then 0, and stops.
    const PowerCase cases[] = {
        {0, 1, 0, 15},    {0, 10, 0, 150},  {0, 14, 0, 150}, // stops at 150
        {150, 0, 10, 0},  {30, 0, 5, 0},                     // stops at 0
        {145, 1, 0, 160}, {145, 3, 0, 160},                  // off the grid: one press past the maximum
        {10, 0, 1, -5},                                      // off the grid below: still lowered once
    };
    FillScript& fill = openTablet();
    for (const PowerCase& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start));
        // Each row overwrites the power directly, so one hero can serve the whole table.
        fill.forceFireBall = c.start;
        for (int i = 0; i < c.raises; ++i)
            fill.raisePower(kind(1));
        for (int i = 0; i < c.lowers; ++i)
            fill.lowerPower(kind(1));
        EXPECT_FLOAT_EQ(fill.forceFireBall, c.expected);
        lateUpdates();
        // The qualified name is needed because the local `fill` hides the fixture's method. The
        // bar follows the raw power: 160 shows above 1 and -5 shows below 0.
        EXPECT_FLOAT_EQ(KiraFillLevel::fill("FireBall"), c.expected / 150.0f);
    }
}

TEST_F(FillTablet, EachBallKindHasItsOwnPowerAndBar) {
    FillScript& fill = openTablet();
    const char* bars[] = {"FireBall", "IceBall", "YadBall", "EnergyBall", "ReZeroBall"};
    // Ball n gets n presses, so the powers are 15, 30, 45, 60 and 75. With five different values,
    // an entry that pointed at another ball's field or bar would show up.
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i < n; ++i)
            fill.raisePower(kind(n));
    EXPECT_FLOAT_EQ(fill.forceFireBall, 15);
    EXPECT_FLOAT_EQ(fill.forceIceBall, 30);
    EXPECT_FLOAT_EQ(fill.forceYadBall, 45);
    EXPECT_FLOAT_EQ(fill.forceEnergyBall, 60);
    EXPECT_FLOAT_EQ(fill.forceReZeroBall, 75);
    lateUpdates();
    for (int n = 1; n <= 5; ++n)
        EXPECT_FLOAT_EQ(KiraFillLevel::fill(bars[n - 1]), 15.0f * n / 150.0f);
    fill.OpenTablet(); // closed again: its bars keep what they showed
    frames(1);
    // With the tablet closed, the powers drop by 15 while the bars must not follow. The raises
    // further down bring the powers back to 15 times n before the stored values are checked.
    for (int n = 1; n <= 5; ++n)
        fill.lowerPower(kind(n));
    frames(1);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FLOAT_EQ(KiraFillLevel::fill(bars[n - 1]), 15.0f * n / 150.0f);
    for (int n = 1; n <= 5; ++n)
        fill.raisePower(kind(n));
    frames(1);
    // Only the int copies are stored, and the ice power is not.
    EXPECT_EQ(prefs.getInt("FirBol", -1), 15);
    EXPECT_EQ(prefs.getInt("YadBol", -1), 45);
    EXPECT_EQ(prefs.getInt("EnergyBol", -1), 60);
    EXPECT_EQ(prefs.getInt("ReZeroBol", -1), 75);
    EXPECT_FALSE(prefs.hasKey("IceBol"));
    EXPECT_EQ(fill.IceBol, 30);
}

TEST_F(FillTablet, TheTabletOpensAndTheChoiceClosesIt) {
    FillScript& fill = buildFill();
    frames(1);
    EXPECT_EQ(fill.NumberBull, 1);
    fill.OpenTablet();
    frames(1);
    EXPECT_TRUE(obj("Tablet")->activeSelf());
    fill.chooseBall(4);
    frames(1);
    EXPECT_EQ(fill.NumberBull, 4);
    EXPECT_FALSE(obj("Tablet")->activeSelf());
}

TEST_F(FillTablet, BallButtonsUnlockByLevelOnEveryFrame) {
    // The levels sit exactly on the unlock thresholds, with 7 just below the first. Unlocks add
    // up, so level 19 still shows the buttons of 8 and 11.
    const std::pair<int, std::vector<const char*>> cases[] = {{7, {}},
                                                              {8, {"Ice"}},
                                                              {11, {"Ice", "Yad"}},
                                                              {19, {"Ice", "Yad", "Energy"}},
                                                              {23, {"Ice", "Yad", "Energy", "ReZero"}}};
    for (const auto& [level, shown] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine.world().removeScene();
        prefs.setInt("Levelf", level);
        buildFill();
        frames(1);
        for (const char* b : {"Ice", "Yad", "Energy", "ReZero"}) {
            // The string_view makes the search compare text; two `const char*` would compare
            // addresses.
            bool expected = std::find(shown.begin(), shown.end(), std::string_view(b)) != shown.end();
            EXPECT_EQ(obj(b)->activeSelf(), expected) << b;
        }
        if (!shown.empty()) {
            // Switching an unlocked button off by hand shows that the unlock is applied again on a
            // later frame, not just at start.
            obj(shown.front())->setActive(false);
            frames(1);
            EXPECT_TRUE(obj(shown.front())->activeSelf());
        }
    }
}

TEST_F(FillTablet, LevelRaisesFollowTheBoostCaps) {
    struct Case {
        int level, shopEnergy, energy, energyAfter;
    };
    // Unboosted, level 5 lifts 500 to 750 but leaves 750 as it is, since the cap is reached. Level
    // 17 ends 375 higher, at 1125.
    const Case cases[] = {
        {4, 0, 500, 500}, {5, 0, 500, 750}, {5, 0, 750, 750}, {5, 1, 500, 1200}, {17, 0, 500, 1125}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " energy " + std::to_string(c.energy));
        engine.world().removeScene();
        // The store is not cleared between rows, so both keys are written every time. Otherwise
        // the boost flag of the fourth row would carry over into the fifth.
        prefs.setInt("Levelf", c.level);
        prefs.setInt("timerRunnin2", c.shopEnergy);
        FillScript& fill = buildFill([&](FillScript& f) { f.energy1f = c.energy; });
        frames(1);
        EXPECT_EQ(fill.energy1f, c.energyAfter);
        EXPECT_FLOAT_EQ(fill.startEnergyf, static_cast<float>(c.energyAfter));
    }
}

} // namespace
} // namespace triada::testing
