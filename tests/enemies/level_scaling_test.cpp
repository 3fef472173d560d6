/*
 * Runs scaleByLevel over small tables of enemy stats, with one call standing for one frame. A case
 * starts from its placed stats, and the loop feeds the result of one call into the next, so a
 * climb spread over several frames shows step by step. After each call, health, full health and
 * damage are compared together with the row for that frame.
 */
#include "enemies/common/LevelScaling.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace triada {
namespace {

// The defaulted comparison is exact, floats included, so expected values must be ones a float
// holds exactly, such as 134.5.
struct Stats {
    float health;
    float full;
    int damage;
    bool operator==(const Stats&) const = default;
};

// The span only points at the band table, which must outlive the case.
struct ScalingCase {
    const char* what;
    std::span<const ScalingBand> bands;
    int level;
    Stats placed;
    std::vector<Stats> afterFrames; // one entry per frame, the last repeated to show it settled
    // Picks which type of health is passed to scaleByLevel; rows that leave it out use an int.
    bool floatHealth = false;
};

// GoogleTest finds these overloads by argument type and uses them to print readable values when a
// check fails.
void PrintTo(const Stats& s, std::ostream* os) {
    *os << s.health << "/" << s.full << "/" << s.damage;
}
void PrintTo(const ScalingCase& c, std::ostream* os) {
    *os << c.what;
}

class LevelScaling : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(LevelScaling, ClimbsFrameByFrameUntilNoClauseHolds) {
    const ScalingCase& c = GetParam();
    Stats s = c.placed;
    // Kept outside the loop so that the int health carries over between frames, as s does for the
    // rest. The cast drops fractions, so 99.5 would start as 99; that row sets floatHealth
    // instead.
    int ih = static_cast<int>(c.placed.health);
    for (size_t f = 0; f < c.afterFrames.size(); ++f) {
        if (c.floatHealth) {
            scaleByLevel(c.bands, c.level, s.health, s.full, s.damage);
        } else {
            scaleByLevel(c.bands, c.level, ih, s.full, s.damage);
            // Copied back so that one comparison serves both health types.
            s.health = static_cast<float>(ih);
        }
        EXPECT_EQ(s, c.afterFrames[f]) << c.what << ", frame " << f + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LevelScaling,
    ::testing::Values(
        ScalingCase{
            "level 8", kGroundBands, 8, {100, 100, 10}, {{135, 135, 20}, {170, 170, 30}, {170, 170, 30}}},
        ScalingCase{"level 15, two bands in one frame",
                    kGroundBands,
                    15,
                    {180, 180, 30},
                    {{300, 300, 105}, {300, 300, 105}}},
        ScalingCase{
            "weaker table, level 7", kGroundWeakerBands, 7, {60, 60, 5}, {{77, 77, 10}, {77, 77, 10}}},
        ScalingCase{"level 6 never scales", kGroundBands, 6, {10, 10, 1}, {{10, 10, 1}}},
        ScalingCase{"weaker table, level 6", kGroundWeakerBands, 6, {10, 10, 1}, {{10, 10, 1}}},
        ScalingCase{"float health as in the Fill chapter",
                    kGroundBands,
                    8,
                    {99.5f, 100, 10},
                    {{134.5f, 135, 20}, {169.5f, 170, 30}, {169.5f, 170, 30}},
                    true},
        ScalingCase{"a wounded enemy is raised again",
                    kGroundBands,
                    8,
                    {20, 170, 12},
                    {{55, 205, 22}, {55, 205, 22}}},
        ScalingCase{"Enemyy, level 8", kEnemyyBands, 8, {300, 300, 40}, {{335, 335, 50}, {335, 335, 50}}},
        ScalingCase{"Enemyy, level 12",
                    kEnemyyBands,
                    12,
                    {300, 300, 40},
                    {{375, 375, 65}, {450, 450, 90}, {450, 450, 90}}},
        ScalingCase{"level 22, bands 2 to 5 tested in one frame",
                    kGroundBands,
                    22,
                    {100, 100, 10},
                    {{370, 370, 190}, {370, 370, 190}}}));

} // namespace
} // namespace triada
