/*
 * Pins down how a gain of experience walks a hero's chain of level steps. A Ladder holds the
 * level, the newlevel flag and the counters, and gain() lends them to the table's chain, which
 * changes them in place. The walk credits the steps of the current level, raises the level when a
 * counter reaches its threshold, and carries on with the next level's step and the same gain. The
 * result is the bar of the last counter credited, or nothing when the walk credits none. Tests
 * usually call completeBelow() first, because a first counter below twenty sends the hero back to
 * level one.
 */
#include "heroes/experience/ExperienceTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace triada::testing {
namespace {

// A hero's experience state held apart from any behaviour, as the chain sees it.
struct Ladder {
    explicit Ladder(const ExperienceTable& t, int lvl = 1)
        : table(t), counters(t.counterCount(), 0), level(lvl) {}
    // The chain gets this Ladder's own level, flag and counters, so its changes show in the fields
    // afterwards. upTo is the last level this walk may credit, itself included.
    std::optional<float> gain(int g, int upTo) {
        return table.chain().credit({level, newlevel, counters}, g, upTo);
    }
    // Puts the hero at `lvl` with every lower level completed.
    void completeBelow(int lvl) {
        auto steps = table.chain().steps();
        // Relies on the steps being sorted by level, and fills both steps where a level has two.
        // For Art, completeBelow(3) puts 60 into counters[1] and leaves counters[2] at 0.
        for (size_t i = 0; i < steps.size() && steps[i].level < lvl; ++i)
            counters[i] = steps[i].threshold;
        level = lvl;
    }
    // Held by reference, so the table must outlive the Ladder.
    const ExperienceTable& table;
    std::vector<int> counters;
    int level;
    // Nothing in the Ladder clears this, so once a gain has set it, a later check in the same test
    // can't tell a second rise from the first.
    bool newlevel = false;
};

TEST(ExperienceChain, FirstGainAtLevelOneFillsTheFirstCounterAndBar) {
    Ladder art(ExperienceTable::art());
    auto bar = art.gain(3, ExperienceTable::kArtAddScoreLastLevel);
    EXPECT_EQ(art.counters[0], 3);
    EXPECT_EQ(art.level, 1);
    EXPECT_FALSE(art.newlevel);
    // The optional is asserted before it is read, since a walk that credits nothing returns it
    // empty.
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(*bar, 3.0f / 20.0f);
}

// The gain that completes a level goes to the next counter too; the surplus does not.
TEST(ExperienceChain, CompletingGainIsCreditedAgainToTheNextLevel) {
    Ladder art(ExperienceTable::art());
    art.completeBelow(2);
    art.counters[1] = 58;
    auto bar = art.gain(4, ExperienceTable::kArtShotLastLevel);
    EXPECT_EQ(art.level, 3);
    // 58 + 4 = 62 passes the threshold of 60 and is kept as it is, not cut back to 60. Level 3
    // then gets the whole 4, and the bar is level 3's, 4 / 90.
    EXPECT_EQ(art.counters[1], 62);
    EXPECT_EQ(art.counters[2], 4);
    EXPECT_TRUE(art.newlevel);
    EXPECT_FLOAT_EQ(*bar, 4.0f / 90.0f);
}

TEST(ExperienceChain, LevelOneCounterBelowTwentyPutsTheHeroBackToLevelOne) {
    // completeBelow() is left out on purpose: it would fill the first counter and the fall to
    // level one could not happen. 10 + 3 = 13 is still under twenty, so the walk also ends there
    // and no later counter gets the gain.
    Ladder art(ExperienceTable::art(), 12);
    art.counters[0] = 10;
    art.gain(3, ExperienceTable::kArtAddScoreLastLevel);
    EXPECT_EQ(art.level, 1);
    EXPECT_EQ(art.counters[0], 13);
    for (size_t i = 1; i < art.counters.size(); ++i)
        EXPECT_EQ(art.counters[i], 0) << i;
}

TEST(ExperienceChain, LevelOneCompletedFromEighteenMovesOnWithTheSameGain) {
    Ladder kira(ExperienceTable::kira());
    kira.counters[0] = 18;
    kira.gain(4, ExperienceTable::kKiraLastLevel);
    EXPECT_EQ(kira.level, 2);
    // A first counter below twenty doesn't block progress when the gain itself completes it: 18 +
    // 4 = 22, and counter 1 then takes the full 4.
    EXPECT_EQ(kira.counters[0], 22);
    EXPECT_EQ(kira.counters[1], 4);
    EXPECT_TRUE(kira.newlevel);
}

struct Threshold {
    const char* hero;
    // The parameters are stored until the tests run, so the table referred to has to live at least
    // that long.
    const ExperienceTable& table;
    int level;
    int threshold;
    int upTo;
};

// One below the threshold keeps the level, reaching it moves the hero up.
class Thresholds : public ::testing::TestWithParam<Threshold> {};

TEST_P(Thresholds, ReachingTheThresholdRaisesTheLevel) {
    const Threshold& c = GetParam();
    Ladder h(c.table);
    h.completeBelow(c.level);
    size_t counter = 0;
    // Finds the first step of the level. There is no end check, so a row's level must exist in its
    // table.
    while (c.table.chain().steps()[counter].level != c.level)
        ++counter;
    // Two short of the threshold, so the two gains of 1 land just below it and then exactly on it.
    // For Art's level 2 the counter goes 58, 59, 60.
    h.counters[counter] = c.threshold - 2;
    h.gain(1, c.upTo);
    EXPECT_EQ(h.level, c.level);
    EXPECT_FALSE(h.newlevel);
    h.gain(1, c.upTo);
    EXPECT_EQ(h.level, c.level + 1);
    EXPECT_TRUE(h.newlevel);
}

INSTANTIATE_TEST_SUITE_P(Tables, Thresholds,
                         ::testing::Values(Threshold{"Art", ExperienceTable::art(), 2, 60, 24},
                                           Threshold{"Art", ExperienceTable::art(), 9, 290, 24},
                                           Threshold{"Art", ExperienceTable::art(), 18, 400, 24},
                                           Threshold{"Art", ExperienceTable::art(), 24, 550, 24},
                                           Threshold{"Art", ExperienceTable::art(), 27, 600, 30},
                                           Threshold{"Art", ExperienceTable::art(), 30, 625, 30},
                                           Threshold{"Kira", ExperienceTable::kira(), 9, 300, 21},
                                           Threshold{"Kira", ExperienceTable::kira(), 20, 620, 21},
                                           Threshold{"Kira", ExperienceTable::kira(), 21, 675, 21},
                                           Threshold{"Fill", ExperienceTable::fill(), 15, 375, 29},
                                           Threshold{"Fill", ExperienceTable::fill(), 22, 475, 29},
                                           Threshold{"Fill", ExperienceTable::fill(), 29, 625, 29}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters and digits, such as
                             // ArtLevel2, so a hero and level pair can appear only once in the
                             // rows.
                             return std::string(info.param.hero) + "Level" + std::to_string(info.param.level);
                         });

TEST(ExperienceChain, LevelNineteenHasTwoRungsAndTheFirstEndsIt) {
    Ladder art(ExperienceTable::art());
    art.completeBelow(19);
    art.gain(5, ExperienceTable::kArtShotLastLevel);
    EXPECT_EQ(art.counters[18], 5); // StartScore17
    EXPECT_EQ(art.counters[19], 5); // StartScore18 takes the gain as well while the level holds
    EXPECT_EQ(art.level, 19);

    // One short of the first rung's 425. The gain of 1 ends level 19 there, so the walk skips the
    // second rung, whose level no longer matches, and credits level 20.
    art.counters[18] = 424;
    auto bar = art.gain(1, ExperienceTable::kArtShotLastLevel);
    EXPECT_EQ(art.level, 20);
    EXPECT_EQ(art.counters[19], 5); // the second rung no longer applies
    EXPECT_EQ(art.counters[20], 1); // level 20's counter, StartScore19
    EXPECT_FLOAT_EQ(*bar, 1.0f / 450.0f);
}

TEST(ExperienceChain, WalksStopAtTheirLastLevel) {
    struct Case {
        const ExperienceTable& table;
        int level;
        int upTo;
        bool advances;
    };
    // Rows in pairs show that the limit is inclusive: Art's level 24 still advances under
    // kArtAddScoreLastLevel, level 25 does not. The rows at Art 31, Kira 22 and Fill 30 stand past
    // the last step of their tables.
    const Case cases[] = {
        {ExperienceTable::art(), 24, ExperienceTable::kArtAddScoreLastLevel, true},
        {ExperienceTable::art(), 25, ExperienceTable::kArtAddScoreLastLevel, false},
        {ExperienceTable::art(), 25, ExperienceTable::kArtShotLastLevel, true},
        {ExperienceTable::art(), 31, ExperienceTable::kArtShotLastLevel, false},
        {ExperienceTable::kira(), 9, ExperienceTable::kTruncatedLastLevel, true},
        {ExperienceTable::kira(), 10, ExperienceTable::kTruncatedLastLevel, false},
        {ExperienceTable::kira(), 22, ExperienceTable::kKiraLastLevel, false},
        {ExperienceTable::fill(), 10, ExperienceTable::kTruncatedLastLevel, false},
        {ExperienceTable::fill(), 30, ExperienceTable::kFillLastLevel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " up to " << c.upTo);
        Ladder h(c.table);
        h.completeBelow(c.level);
        std::vector<int> before = h.counters;
        auto bar = h.gain(4, c.upTo);
        EXPECT_EQ(bar.has_value(), c.advances);
        EXPECT_EQ(h.counters != before, c.advances);
        // The current level's counter starts at 0 and 4 is far below its threshold, so even a
        // credited gain leaves the level alone.
        EXPECT_EQ(h.level, c.level);
    }
}

// Fill's bars divide by more than the threshold at several levels, so they never show full.
TEST(ExperienceChain, FillBarDivisorsDifferFromThresholds) {
    struct Case {
        int level;
        float divisor;
        int threshold;
    };
    // Level 14 is the plain case with equal numbers; in the other rows the divisor is larger.
    const Case cases[] = {{14, 375, 375}, {15, 390, 375}, {16, 400, 390},
                          {18, 425, 400}, {20, 475, 450}, {26, 600, 575}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Ladder fill(ExperienceTable::fill());
        fill.completeBelow(c.level);
        size_t counter = 0;
        while (ExperienceTable::fill().chain().steps()[counter].level != c.level)
            ++counter;
        fill.counters[counter] = c.threshold - 2;
        auto bar = fill.gain(1, ExperienceTable::kFillLastLevel);
        // At level 15 the counter goes from 373 to 374, and the bar shows 374 / 390, about 0.96.
        // The next gain completes the level at 375, although the bar's divisor is 390.
        EXPECT_FLOAT_EQ(*bar, static_cast<float>(c.threshold - 1) / c.divisor);
        EXPECT_EQ(fill.level, c.level);
        fill.gain(1, ExperienceTable::kFillLastLevel);
        EXPECT_EQ(fill.level, c.level + 1);
        EXPECT_FLOAT_EQ(ExperienceTable::fill().divisor(counter), c.divisor);
    }
}

TEST(ExperienceChain, CounterAndDivisorNamesFollowEachHerosSeries) {
    const ExperienceTable& art = ExperienceTable::art();
    EXPECT_EQ(art.counterCount(), 31u);
    EXPECT_EQ(art.persistedCounters(), 25u);
    EXPECT_EQ(art.counterName(0), "score");
    EXPECT_EQ(art.counterName(1), "StartScore");
    // From index 2 on, a counter's number is its index less one, so index 30 is StartScore29,
    // while the divisor at index 30 is FinishScore30. Mixing the two up would read a neighbouring
    // step.
    EXPECT_EQ(art.counterName(2), "StartScore1");
    EXPECT_EQ(art.counterName(24), "StartScore23");
    EXPECT_EQ(art.counterName(30), "StartScore29");
    EXPECT_EQ(art.divisorField(0), "FinishScore");
    EXPECT_EQ(art.divisorField(30), "FinishScore30");
    EXPECT_FLOAT_EQ(art.divisor(17), 400.0f);
    EXPECT_FLOAT_EQ(art.divisor(18), 425.0f);
    EXPECT_FLOAT_EQ(art.divisor(19), 450.0f);

    const ExperienceTable& kira = ExperienceTable::kira();
    EXPECT_EQ(kira.counterCount(), 21u);
    EXPECT_EQ(kira.counterName(0), "sc");
    EXPECT_EQ(kira.counterName(1), "StSc");
    EXPECT_EQ(kira.counterName(20), "StSc19");
    EXPECT_EQ(kira.divisorField(0), "FinishScorek");
    EXPECT_EQ(kira.divisorField(20), "FinishScore20k");

    const ExperienceTable& fill = ExperienceTable::fill();
    EXPECT_EQ(fill.counterCount(), 30u);
    EXPECT_EQ(fill.counterName(0), "scf");
    EXPECT_EQ(fill.counterName(1), "StScf");
    EXPECT_EQ(fill.counterName(2), "StSc1f");
    EXPECT_EQ(fill.counterName(29), "StSc28f");
    EXPECT_EQ(fill.divisorField(29), "FinishScore29f");
}

TEST(ExperienceChain, AHeroWithTheWrongNumberOfCountersIsRefused) {
    std::vector<int> few(3, 0);
    int level = 1;
    bool newlevel = false;
    // Three counters against Art's 31 have to be reported as an invalid argument, since the walk
    // uses a step's position as the index of its counter.
    EXPECT_THROW(ExperienceTable::art().chain().credit({level, newlevel, few}, 1, 24), std::invalid_argument);
}

} // namespace
} // namespace triada::testing
