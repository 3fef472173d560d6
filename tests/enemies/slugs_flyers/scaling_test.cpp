#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/Slug.h"

namespace triada::testing {
namespace {

// A member placed with `health` (and, for slugs, `damage`) beside a hero of `level`, after
// `frames` frames. Flyers have no damage; their column is left at 0.
struct ScalingCase {
    const char* kind;
    int level;
    float health;
    int damage;
    int frames;
    float wantHealth;
    int wantDamage;
};

const ScalingCase kCases[] = {
    {"Slugs", 6, 100, 10, 5, 100, 10},    // below level 7 nothing grows
    {"Slugs", 8, 100, 10, 1, 135, 20},    // band 1, one step a frame...
    {"Slugs", 8, 100, 10, 2, 170, 30},    //
    {"Slugs", 8, 100, 10, 6, 170, 30},    // ...until damage 30 closes both clauses
    {"Slugs1", 12, 100, 10, 6, 145, 35},  // levels 10-14 see band 2 only
    {"Slugs3", 22, 180, 20, 1, 420, 170}, // bands 2 to 5 all raise it in one frame
    {"Slugs3", 22, 180, 20, 4, 420, 170},
    {"Slugs", 9, 500, 5, 3, 500, 5},     // above every bound: untouched
    {"EnemyFly", 12, 150, 0, 1, 205, 0}, // the Art flyer's own table
    {"EnemyFly", 12, 150, 0, 2, 260, 0},
    {"EnemyFly", 12, 150, 0, 6, 315, 0},
    {"EnemyFly", 15, 150, 0, 6, 390, 0},  // bands 2 and 3 in the same frames
    {"EnemyFly1", 15, 150, 0, 6, 350, 0}, // the slugs' table
    {"EnemyFly3", 15, 150, 0, 6, 350, 0},
    {"EnemyFly1", 8, 100, 0, 6, 240, 0}, // no damage bound: the second clause runs on to 240
    {"EnemyFly3", 6, 100, 0, 6, 100, 0},
};

Chapter chapterOf(const std::string& kind) {
    for (const Kind& k : kKinds)
        if (kind == k.name) return k.chapter;
    return Chapter::Art;
}

class Scaling : public SlugFlyLevel, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(Scaling, GrowsByTheHeroLevelFrameByFrame) {
    const ScalingCase& c = GetParam();
    play(chapterOf(c.kind), c.level);
    SmallEnemy& e = spawn(c.kind, 20, 0);
    e.health = c.health;
    if (auto* slug = dynamic_cast<Slug*>(&e)) slug->damage = c.damage;
    frames(c.frames);
    EXPECT_FLOAT_EQ(e.health, c.wantHealth);
    EXPECT_FLOAT_EQ(e.start1Health, c.wantHealth);
    if (auto* slug = dynamic_cast<Slug*>(&e)) {
        EXPECT_EQ(slug->damage, c.wantDamage);
        EXPECT_EQ(prefs.getInt("damage", -1), c.wantDamage);
    }
    EXPECT_FLOAT_EQ(prefs.getFloat("start1Health", -1), c.wantHealth);
}

INSTANTIATE_TEST_SUITE_P(Bands, Scaling, ::testing::ValuesIn(kCases));

} // namespace
} // namespace triada::testing
