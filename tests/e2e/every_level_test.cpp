#include "E2eRun.h"

namespace triada::e2e {

namespace {
struct LevelRun {
    const char* label;
    const char* scene;
    int buildIndex;
    const char* script;
    const char* map;
    const char* recordKey;
    const char* hub;
};

const LevelRun kLevels[] = {
    {"Art1", "Art 1", 1, "art1_direct.txt", "Map", "LevelComplete", "Menu"},
    {"Art2", "Art 2", 2, "art2_direct.txt", "Map", "LevelComplete", "Menu"},
    {"Kira1", "Kira 1", 11, "kira1_direct.txt", "Map1", "LevelComplete1", "Menu(1)"},
    {"Kira2", "Kira 2", 12, "kira2_direct.txt", "Map1", "LevelComplete1", "Menu(1)"},
    {"Fill1", "Fill 1", 41, "fill1_direct.txt", "Map3", "LevelComplete3", "Menu(3)"},
    {"Fill2", "Fill 2", 42, "fill2_direct.txt", "Map3", "LevelComplete3", "Menu(3)"},
};
} // namespace

class EveryLevel : public E2eRun, public ::testing::WithParamInterface<LevelRun> {};

// Each level is a real course: running right without jumping ends in a pit, jumping its pits
// reaches the exit within 22 s, which records the level and returns to the chapter map.
TEST_P(EveryLevel, RunningRightWithItsJumpsReachesTheExit) {
    const LevelRun& l = GetParam();
    const std::string scene = std::string("--scene '") + l.scene + "'";
    nlohmann::json done = play("run", scene + " --frames 1100", l.script);
    EXPECT_EQ(done["scene"], l.map);
    EXPECT_EQ(storedInt(done, l.recordKey), l.buildIndex);
    EXPECT_GE(storedInt(done, "Money"), 5) << "coins lie along the way";

    nlohmann::json noJumps = play("fall", scene + " --frames 1100", "run_right.txt");
    EXPECT_EQ(noJumps["scene"], l.scene);
    EXPECT_EQ(storedInt(noJumps, l.recordKey), -1);
    ASSERT_NE(object(noJumps, "PanelDeath"), nullptr);
    EXPECT_TRUE((*object(noJumps, "PanelDeath"))["active"].get<bool>());
}

// Behind the hero's start stands the way home: turning back leads to the chapter's hub, 2 s after
// the hero steps in, and the level is not recorded.
TEST_P(EveryLevel, TurningBackAtTheStartLeadsToTheHub) {
    const LevelRun& l = GetParam();
    nlohmann::json home = play("home", std::string("--scene '") + l.scene + "' --frames 250", "run_left.txt");
    EXPECT_EQ(home["scene"], l.hub);
    EXPECT_EQ(storedInt(home, l.recordKey), -1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRun>& info) { return info.param.label; });

} // namespace triada::e2e
