#include "E2eRun.h"

namespace triada::e2e {

namespace {
// Levels loaded from Tiled maps, each with the input script kept beside its map.
struct MapLevel {
    const char* label;
    const char* scene;
    int buildIndex;
    const char* map;
    const char* recordKey;
    int frames; // enough to reach the exit and be back on the map
};

const MapLevel kMapLevels[] = {
    {"Art3", "Art 3", 3, "Map", "LevelComplete", 1300},
};

std::string levelRun(const MapLevel& l, const std::string& script) {
    return std::string("--scene '") + l.scene + "' --frames " + std::to_string(l.frames) + " --input '" +
           TRIADA_E2E_LEVELS + "/" + script + "'";
}
} // namespace

class MapLevels : public E2eRun, public ::testing::WithParamInterface<MapLevel> {};

// Following its script the hero reaches the exit, which records the level and returns to the
// chapter map; running right without the script's jumps ends in the map's first death zone.
TEST_P(MapLevels, ItsInputScriptRunsFromTheStartToTheExit) {
    const MapLevel& l = GetParam();
    nlohmann::json done = play("run", levelRun(l, std::string(l.scene) + ".run.txt"));
    EXPECT_EQ(done["scene"], l.map);
    EXPECT_EQ(storedInt(done, l.recordKey), l.buildIndex);
    EXPECT_GE(storedInt(done, "Money"), 10) << "the map's coins lie along the way";

    nlohmann::json fell = play("fall", std::string("--scene '") + l.scene + "' --frames 600", "run_right.txt");
    EXPECT_EQ(fell["scene"], l.scene);
    EXPECT_EQ(storedInt(fell, l.recordKey), -1);
    ASSERT_NE(object(fell, "PanelDeath"), nullptr);
    EXPECT_TRUE((*object(fell, "PanelDeath"))["active"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Levels, MapLevels, ::testing::ValuesIn(kMapLevels),
                         [](const ::testing::TestParamInfo<MapLevel>& info) { return info.param.label; });

using MapChain = E2eRun;

// Completing Art 2 unlocks the third button of the Art map, and it now starts a level.
TEST_F(MapChain, TheArtMapsThirdButtonStartsArtThree) {
    nlohmann::json map = play("chain", "--scene 'Art 2' --frames 1100", "art2_direct.txt");
    ASSERT_EQ(map["scene"], "Map");
    ASSERT_EQ(storedInt(map, "LevelComplete"), 2);
    nlohmann::json level = play("chain", "--scene Map --frames 10", "map_level3.txt");
    EXPECT_EQ(level["scene"], "Art 3");
    EXPECT_EQ(level["buildIndex"], 3);
    EXPECT_NE(object(level, "Ground Solid 1"), nullptr) << "the level's ground comes from its map";
}

} // namespace triada::e2e
