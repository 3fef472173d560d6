/*
 * Checks what ice and poison hits do to the health, movement, tint and life of the Fill chapter's
 * slug and flyer. Each test takes its enemy from placed(), calls TakeDamage2 (ice) or TakeDamage3
 * (poison) directly, then steps 0.02 s frames up to the moment it checks. Frame counts add up
 * within a test, so changing one shifts the checks after it.
 */
#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/common/IceAndPoison.h"
#include "enemies/slugs/SmallEnemy.h"

namespace triada::testing {
namespace {

// Picked by position, so reordering kKinds changes which enemies run here.
const Kind kFillKinds[] = {kKinds[2], kKinds[5]};

class IceAndPoison : public SlugFlyLevel, public ::testing::WithParamInterface<Kind> {
protected:
    SmallEnemy& placed() {
        play(Chapter::Fill);
        SmallEnemy& e = spawnAt(GetParam(), 20);
        frames(1);
        return e;
    }
};

// The freeze lasts 5 s from the first hit: a second hit arms another end, extending nothing.
TEST_P(IceAndPoison, IceHoldsTheEnemyForFiveSecondsFromTheFirstHit) {
    SmallEnemy& e = placed();
    float health = e.health;
    int counter = firstCounter();
    e.TakeDamage2(10);
    EXPECT_FLOAT_EQ(health - e.health, 10);
    EXPECT_EQ(firstCounter() - counter, 4);
    moveHero(e.transform().position().x - 2); // near enough to chase, were it free
    Vec3 at = e.transform().position();
    frames(100); // 2 s
    e.TakeDamage2(1);
    frames(140); // 4.8 s
    EXPECT_EQ(e.Ice, 1);
    EXPECT_TRUE(e.flags.chill);
    EXPECT_FLOAT_EQ(e.transform().position().x, at.x) << "frozen in place";
    EXPECT_EQ(e.tint(), ice_and_poison::kIceTint);
    frames(15); // 5.1 s
    EXPECT_EQ(e.Ice, 0);
    frames(1);
    EXPECT_TRUE(e.flags.angry) << "free again, it chases";
}

TEST_P(IceAndPoison, PoisonEatsHealthEveryFrameAndShowsOverIce) {
    SmallEnemy& e = placed();
    // 500 outlasts the poison: even 260 frames at 0.7 would take only 182.
    e.health = e.start1Health = 500;
    e.TakeDamage2(0);
    e.TakeDamage3(10);
    frames(10);
    EXPECT_NEAR(e.health, 490 - 10 * 0.7f, 1e-3);
    EXPECT_EQ(e.tint(), ice_and_poison::kPoisonTint);
    frames(250); // past both ends
    EXPECT_EQ(e.Yad, 0);
    EXPECT_EQ(e.tint(), ice_and_poison::kWhite);
    float settled = e.health;
    frames(10);
    EXPECT_FLOAT_EQ(e.health, settled);
}

TEST_P(IceAndPoison, PoisonThatEmptiesHealthKills) {
    SmallEnemy& e = placed();
    e.health = 5;
    e.TakeDamage3(1);
    // The sixth frame already passes zero (4 - 4.2); the 30 frames after it give the removal 0.6
    // s.
    frames(7); // 4 - 7 x 0.7 < 0
    EXPECT_TRUE(e.death);
    frames(30);
    EXPECT_EQ(count(GetParam().name), 0);
}

INSTANTIATE_TEST_SUITE_P(FillKinds, IceAndPoison, ::testing::ValuesIn(kFillKinds), kindName);

} // namespace
} // namespace triada::testing
