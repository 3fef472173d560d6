#include "platform/scene_io/TiledMapReader.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace triada {
namespace {

// Whether the map has a solid tile in the cell holding world point (x, y).
bool solidAt(const TiledMap& map, double x, double y) {
    int col = static_cast<int>(std::floor(x / map.unitsPerTile + map.originX));
    int row = static_cast<int>(std::floor(map.originY - y / map.unitsPerTile));
    if (col < 0 || row < 0 || col >= map.width || row >= map.height) return false;
    for (const TiledTileLayer& layer : map.tileLayers)
        if (layer.solid && layer.gids[static_cast<size_t>(row) * layer.width + col] != 0) return true;
    return false;
}

// The main path of every composed map level (levels/routes.json, written with the maps) is made of the
// map's own surfaces: each stretch has solid tiles under it and room for the hero above; and it
// climbs and drops through at least five heights; no two levels share a way.
TEST(LevelShape, EveryMainPathRunsOnTheMapAndHasFiveHeights) {
    std::ifstream in(std::string(TRIADA_TEST_ASSETS) + "/levels/routes.json");
    ASSERT_TRUE(in) << "levels/routes.json";
    const nlohmann::json doc = nlohmann::json::parse(in);
    int levels = 0;
    std::map<std::vector<long>, std::string> layouts; // the path's heights, stretch by stretch
    for (const auto& [name, level] : doc.at("levels").items()) {
        SCOPED_TRACE(name);
        ++levels;
        const TiledMap map = TiledMapReader::readFile(std::string(TRIADA_TEST_ASSETS) + "/levels/" + name + ".tmj");
        std::set<long> heights;
        std::vector<long> layout;
        for (const auto& s : level.at("path")) {
            const double x0 = s[0], x1 = s[1], y = s[2];
            const double mid = (x0 + x1) / 2;
            EXPECT_TRUE(solidAt(map, mid, y - 0.2)) << "no ground under the way at x " << mid << ", y " << y;
            EXPECT_FALSE(solidAt(map, mid, y + 0.7)) << "the way is walled in at x " << mid << ", y " << y;
            heights.insert(std::lround(y * 2));
            layout.push_back(std::lround(y * 2));
        }
        auto [same, fresh] = layouts.emplace(layout, name);
        EXPECT_TRUE(fresh) << "the same way as '" << same->second << "'";
        EXPECT_GE(heights.size(), 5u) << "surface heights on the main path";
        for (const auto& r : level.at("secrets")) EXPECT_LT(r[0].get<double>(), r[2].get<double>());
    }
    // Every level with a run has its way.
    std::ifstream runsIn(std::string(TRIADA_TEST_ASSETS) + "/levels/runs.json");
    ASSERT_TRUE(runsIn) << "levels/runs.json";
    const nlohmann::json runs = nlohmann::json::parse(runsIn);
    int played = 0;
    for (const auto& run : runs.at("runs")) {
        ++played;
        EXPECT_TRUE(doc.at("levels").contains(run.at("scene"))) << run.at("scene") << " has no main path";
    }
    EXPECT_EQ(levels, played) << "the levels composed of rooms";
    EXPECT_GT(levels, 0);
}

} // namespace
} // namespace triada
