#include "E2eRun.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace triada::e2e {

namespace {
// What a level's run needs of its chapter: the map it returns to, the completion record and the
// keys its store is seeded with, the hero level and the level-1 experience counter (full, as a
// hero past level 1 has it; below its threshold the next gain puts the hero back to level 1).
struct Chapter {
    const char* name;
    const char* map;
    const char* recordKey;
    const char* heroLevelKey;
    const char* firstCounterKey;
};
const Chapter kChapters[] = {
    {"Art", "Map", "LevelComplete", "Level", "score"},
    {"Kira", "Map1", "LevelComplete1", "Lev", "sc"},
    {"Fill", "Map3", "LevelComplete3", "Levelf", "scf"},
};
constexpr int kFirstThreshold = 20;

// A level loaded from a Tiled map, with the input script kept beside its map; the runs are listed
// in levels/runs.json with the hero level the chapter has reached by then.
struct MapLevel {
    std::string scene;
    int buildIndex = 0;
    int heroLevel = 1;
    int frames = 0; // enough to reach the exit and be back on the map
    // What else the store starts with: the heal potions bought with the coins of the chapter's
    // earlier levels, and the coins left over.
    std::map<std::string, int> store;
    const Chapter* chapter = nullptr;
};

// Test names and failure messages show the level by its scene.
void PrintTo(const MapLevel& l, std::ostream* os) {
    *os << l.scene;
}

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open");
    return nlohmann::json::parse(in);
}

std::vector<MapLevel> mapLevels() {
    const std::string path = std::string(TRIADA_E2E_LEVELS) + "/runs.json";
    std::vector<MapLevel> out;
    const nlohmann::json doc = readJson(path);
    for (const auto& r : doc.at("runs")) {
        MapLevel l;
        l.scene = r.at("scene").get<std::string>();
        l.buildIndex = r.at("buildIndex").get<int>();
        l.heroLevel = r.at("heroLevel").get<int>();
        l.frames = r.at("frames").get<int>();
        const nlohmann::json store = r.value("store", nlohmann::json::object());
        for (const auto& [key, value] : store.items()) l.store[key] = value.get<int>();
        for (const Chapter& c : kChapters)
            if (l.scene.rfind(std::string(c.name) + " ", 0) == 0) l.chapter = &c;
        if (!l.chapter) throw std::runtime_error(path + ": run '" + l.scene + "' is of no chapter");
        out.push_back(l);
    }
    return out;
}

std::string label(const MapLevel& l) {
    std::string s;
    for (char c : l.scene)
        if (c != ' ') s += c;
    return s;
}
} // namespace

class MapLevels : public E2eRun, public ::testing::WithParamInterface<MapLevel> {};

// Following its playthrough from a store at the chapter's hero level (with the potions and coins a
// player brings from the chapter's earlier levels), the hero reaches the exit,
// which records the level and returns to the chapter map, fighting the foes in its way on the way
// (the kills "Врагов" shows are stored).
TEST_P(MapLevels, ItsFightingPlaythroughReachesTheExit) {
    const MapLevel& l = GetParam();
    const Chapter& c = *l.chapter;
    setStored("run", c.heroLevelKey, "int", std::to_string(l.heroLevel));
    setStored("run", c.firstCounterKey, "int", std::to_string(kFirstThreshold));
    for (const auto& [key, value] : l.store) setStored("run", key, "int", std::to_string(value));
    const int coinsBrought = l.store.count("Money") ? l.store.at("Money") : 0;
    nlohmann::json done = play("run", "--scene '" + l.scene + "' --frames " + std::to_string(l.frames) +
                                          " --input '" + TRIADA_E2E_LEVELS + "/" + l.scene + ".run.txt'");
    EXPECT_EQ(done["scene"], c.map);
    EXPECT_EQ(storedInt(done, c.recordKey), l.buildIndex);
    EXPECT_GE(storedInt(done, c.heroLevelKey), l.heroLevel);
    EXPECT_GE(storedInt(done, "ScorE"), 3) << "the playthrough fights the foes in its way";
    EXPECT_GE(storedInt(done, "Money"), coinsBrought + 10) << "the map's coins lie along the way";
}

INSTANTIATE_TEST_SUITE_P(Levels, MapLevels, ::testing::ValuesIn(mapLevels()),
                         [](const ::testing::TestParamInfo<MapLevel>& info) { return label(info.param); });

// Every level of the build order that is a map has its run: none is left unproven.
TEST(MapLevelRuns, EveryMapLevelOfTheBuildOrderHasARun) {
    std::set<std::string> runs;
    for (const MapLevel& l : mapLevels()) runs.insert(l.scene);
    const std::string assets = std::string(TRIADA_E2E_LEVELS) + "/..";
    int maps = 0;
    for (const auto& e : readJson(assets + "/build_order.json")) {
        const std::string scene = e.at("scene");
        if (!readJson(assets + "/scenes/" + scene + ".json").contains("map")) continue;
        ++maps;
        EXPECT_TRUE(runs.count(scene)) << "map level '" << scene << "' has no run in levels/runs.json";
    }
    EXPECT_EQ(maps, 39) << "levels 3 to 15 of the three chapters are maps";
}

using BlindRunner = E2eRun;

// A level-1 hero that holds right and jumps before each gap of the way (its script is written
// with the map), neither fighting nor climbing, finishes few of the composed levels from 6 on:
// their climbs, timed jumps and foes stop it.
TEST_F(BlindRunner, FinishesAtMostThreeOfTheLevelsFromSixOn) {
    int tried = 0, finished = 0;
    std::string which;
    for (const MapLevel& l : mapLevels()) {
        if (std::stoi(l.scene.substr(l.scene.find(' ') + 1)) < 6) continue;
        ++tried;
        const std::string store = "blind" + std::to_string(tried);
        nlohmann::json end = play(store, "--scene '" + l.scene + "' --frames " + std::to_string(l.frames) +
                                              " --input '" + TRIADA_E2E_LEVELS + "/" + l.scene + ".blind.txt'");
        if (end["scene"] == l.chapter->map && storedInt(end, l.chapter->recordKey) == l.buildIndex) {
            ++finished;
            which += " '" + l.scene + "'";
        }
    }
    std::cout << "the blind runner finishes " << finished << " of " << tried << " levels from 6 on" << which << "\n";
    RecordProperty("blindRunnerFinishes", finished);
    EXPECT_GT(tried, 0);
    EXPECT_LE(finished, 3) << which;
}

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
