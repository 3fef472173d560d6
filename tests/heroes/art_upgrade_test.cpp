/*
 * Checks the raises that the hero's stats get from its level. A start runs them once, after the
 * stored boosts have been added, while the celebration runs them again on every frame, so each
 * raise needs a cap that stops it from repeating. The first test covers the single run at chosen
 * levels, and the second the repeated runs.
 */
#include "ArtLevel.h"

namespace triada::testing {
namespace {

class ArtUpgradeTest : public ArtLevel {};

// One start: the level and an optional boost going in, and the stats expected after it.
struct Raise {
    const char* name;
    int level;
    const char* boostKey; // a stored boost flag, or null
    int boostValue;
    int health;
    float shield;
    int damage;
    int rounds;
};

// One start (one run of the raises) at each level, from scene health 100, shield 600, damage
// 30 (the stored default 10 + 20) and 7 rounds.
TEST_F(ArtUpgradeTest, StartRaisesStatsByHeroLevelUpToTheirCaps) {
    // Raises add up over the levels. Plain health goes 100, 150 at level 3, 350 at 15 and 475 at
    // 25; the shield goes 600, 850, 1225 and 1500. Boosts come first: at level 8 the damage is 30
    // + 20 from the boost + 10 from the level = 60, and at level 13 the rounds are 7 + 10 + 7 =
    // 24.
    const Raise cases[] = {
        {"level 1", 1, nullptr, 0, 100, 600, 30, 7},
        {"level 3", 3, nullptr, 0, 150, 600, 30, 7},
        {"level 3, health boost", 3, "timerRunnin1", 1, 250, 600, 30, 7},
        {"level 3, owned health", 3, "timerRunnin7", 2, 200, 600, 30, 7},
        {"level 5", 5, nullptr, 0, 150, 850, 30, 7},
        {"level 8", 8, nullptr, 0, 150, 850, 40, 7},
        {"level 8, damage boost", 8, "timerRunnin", 1, 150, 850, 60, 7},
        {"level 13", 13, nullptr, 0, 150, 850, 40, 14},
        {"level 13, rounds boost", 13, "timerRunnin4", 1, 150, 850, 40, 24},
        {"level 15", 15, nullptr, 0, 350, 850, 40, 14},
        {"level 17", 17, nullptr, 0, 350, 1225, 40, 14},
        {"level 17, shield boost", 17, "timerRunnin2", 1, 350, 1950, 40, 14},
        {"level 25", 25, nullptr, 0, 475, 1225, 40, 14},
        {"level 25, health boost", 25, "timerRunnin1", 1, 600, 1225, 40, 14}, // 200, 250, 450, 600
        {"level 28", 28, nullptr, 0, 475, 1500, 40, 14},
    };
    for (const Raise& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.deleteAll();
        SetUp();
        prefs.setInt("Level", c.level);
        // Rows without a boost have a null key, which must not reach the store.
        if (c.boostKey) prefs.setInt(c.boostKey, c.boostValue);
        frames(1);
        EXPECT_EQ(art().health, c.health);
        EXPECT_FLOAT_EQ(art().startHealth, static_cast<float>(c.health));
        // The maximum is kept in more than one field, and all of them have to match the raised
        // value, or the bars would be measured against an old one.
        EXPECT_EQ(art().startHealth1, c.health);
        EXPECT_FLOAT_EQ(art().shield1, c.shield);
        EXPECT_FLOAT_EQ(art().startShield, c.shield);
        EXPECT_EQ(art().da1mage, c.damage);
        EXPECT_EQ(art().bullet11, c.rounds);
        EXPECT_EQ(art().startBullet1, c.rounds);
        EXPECT_EQ(active("Replbtn"), c.level >= 11);
        EXPECT_EQ(active("JB2"), c.level >= 21);
    }
}

// The celebration runs the raises every frame, so a stat climbs step by step to its cap.
TEST_F(ArtUpgradeTest, EveryCelebrationFrameAddsOneStepUntilTheCap) {
    frames(1);
    // Level and flag are set by hand, so no experience is involved. The first frame takes one step
    // of each raise: health 100 to 150, shield 600 to 850, damage 30 to 40. Five more frames
    // change nothing.
    art().Level = 8;
    art().newlevel = true;
    frames(1);
    EXPECT_EQ(art().health, 150);
    EXPECT_FLOAT_EQ(art().shield1, 850);
    EXPECT_EQ(art().da1mage, 40);
    frames(5);
    EXPECT_EQ(art().health, 150);
    EXPECT_FLOAT_EQ(art().shield1, 850);
    EXPECT_EQ(art().da1mage, 40);

    // The cap is compared before the step is added: 32 is still low enough for another 10, so the
    // damage ends at 42 and not at the 40 reached above.
    art().da1mage = 12;
    frames(3);
    EXPECT_EQ(art().da1mage, 42); // 12 -> 22 -> 32 -> 42, then no more
}

} // namespace
} // namespace triada::testing
