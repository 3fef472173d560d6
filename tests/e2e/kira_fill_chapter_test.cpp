#include "E2eRun.h"

namespace triada::e2e {

namespace {
struct ChapterRun {
    const char* label;
    const char* script;
    const char* level; // scene of the chapter's first level
    int levelIndex;    // its build index
    const char* hero;  // the hero's object
    const char* map;   // the chapter map the level returns to
    int mapIndex;
    const char* recordKey; // the chapter's completion record
};

const ChapterRun kRuns[] = {
    {"Kira", "kira_level1.txt", "Kira 1", 11, "Kira", "Map1", 36, "LevelComplete1"},
    {"Fill", "fill_level1.txt", "Fill 1", 41, "Fill", "Map3", 37, "LevelComplete3"},
};
} // namespace

class KiraFillChapter : public E2eRun, public ::testing::WithParamInterface<ChapterRun> {};

// "(1)", the chapter's hub and map, level 1 for one energy unit, over the pit to the exit and
// back on the chapter map with level 2 open; a restart on the same store keeps all of it.
TEST_P(KiraFillChapter, LevelOneToTheExitUnlocksLevelTwo) {
    const ChapterRun& c = GetParam();
    nlohmann::json mid = play("mid", "--frames 500", c.script);
    EXPECT_EQ(mid["scene"], c.level);
    EXPECT_EQ(mid["buildIndex"], c.levelIndex);
    EXPECT_EQ(storedInt(mid, "Ener"), 4);
    EXPECT_EQ(storedInt(mid, c.recordKey), -1) << "nothing is completed before the exit";
    ASSERT_NE(object(mid, c.hero), nullptr);
    EXPECT_EQ((*object(mid, c.hero))["tag"], "Player");

    nlohmann::json map = play("main", "--frames 1100", c.script);
    EXPECT_EQ(map["scene"], c.map);
    EXPECT_EQ(map["buildIndex"], c.mapIndex);
    EXPECT_EQ(storedInt(map, c.recordKey), c.levelIndex);
    EXPECT_EQ(storedInt(map, "Ener"), 4);
    const int coins = storedInt(map, "Money");
    EXPECT_GE(coins, 5);
    ASSERT_NE(levelButton(map, c.levelIndex + 1), nullptr);
    EXPECT_TRUE(
        component(map, (*levelButton(map, c.levelIndex + 1))["name"], "Button")["interactable"].get<bool>());
    ASSERT_NE(levelButton(map, c.levelIndex + 2), nullptr);
    EXPECT_FALSE(
        component(map, (*levelButton(map, c.levelIndex + 2))["name"], "Button")["interactable"].get<bool>());

    nlohmann::json again = play("main", std::string("--scene ") + c.map + " --frames 3");
    EXPECT_EQ(storedInt(again, c.recordKey), c.levelIndex);
    EXPECT_EQ(storedInt(again, "Ener"), 4);
    EXPECT_EQ(storedInt(again, "Money"), coins);
    EXPECT_TRUE(component(again, (*levelButton(again, c.levelIndex + 1))["name"], "Button")["interactable"]
                    .get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Chapters, KiraFillChapter, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ChapterRun>& info) { return info.param.label; });

} // namespace triada::e2e
