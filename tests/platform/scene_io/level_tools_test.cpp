/*
 * Runs the tileset and overview tools as separate processes and judges them by exit code, error
 * output and the files they leave. Each test works in a temporary folder that SetUp makes and
 * TearDown removes. Commands go through the shell, so paths are put in single quotes: level names
 * such as "Art 3" contain a space.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads bytes unchanged, as PNG files need. A file that cannot be opened gives an empty string and
// not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives the command's exit code, or -1 when it did not end by exiting, for example when a signal
// stopped it.
int run(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// PNG width and height from the header chunk.
std::pair<int, int> pngSize(const std::string& png) {
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 1, 144 are 256 + 144 = 400.
    auto be = [&](size_t at) {
        return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) | uint8_t(png[at + 3]);
    };
    // Eight signature bytes, a four-byte length and a four-byte chunk name come before the width
    // at 16 and the height at 20, so 24 bytes are needed. Anything else is reported as 0 by 0.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

class LevelTools : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("triada-level-tools-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The committed tilesets are what the tool makes from the game's art today; a change to the
// art or the tile table shows here until the tool is rerun.
TEST_F(LevelTools, CommittedTilesetsMatchTheGamesArt) {
    ASSERT_EQ(run(std::string("'") + TILESET_TOOL + "' '" + dir.string() + "'"), 0);
    for (const char* chapter : {"Art", "Kira", "Fill"})
        for (const char* ext : {".tsj", ".png"}) {
            SCOPED_TRACE(std::string(chapter) + ext);
            std::string made = slurp(dir / (std::string(chapter) + ext));
            // Two missing files would both read as empty and compare equal, so the made file is
            // checked first.
            EXPECT_FALSE(made.empty());
            EXPECT_EQ(made, slurp(fs::path(TRIADA_TEST_ASSETS) / "levels" / "tilesets" / (std::string(chapter) + ext)))
                << "rerun: build/tools/tileset_tool/triada-tileset assets/levels/tilesets";
        }
}

TEST_F(LevelTools, OverviewDrawsTheWholeLevelAndRejectsABadMap) {
    fs::path png = dir / "art3.png";
    std::string map = std::string(TRIADA_TEST_ASSETS) + "/levels/Art 3.tmj";
    std::string routes = std::string(TRIADA_TEST_ASSETS) + "/levels/routes.json";
    ASSERT_EQ(run(std::string("'") + OVERVIEW_TOOL + "' '" + map + "' '" + png.string() + "' --scale 8"), 0);
    // Tiles of half a unit at 8 pixels a unit: 4 pixels a tile.
    const nlohmann::json doc = nlohmann::json::parse(slurp(map));
    EXPECT_EQ(pngSize(slurp(png)), std::make_pair(doc["width"].get<int>() * 4, doc["height"].get<int>() * 4));

    // The main path and secrets drawn over it change the picture; a level the routes file does
    // not know is an error.
    fs::path marked = dir / "art3-route.png";
    ASSERT_EQ(run(std::string("'") + OVERVIEW_TOOL + "' '" + map + "' '" + marked.string() + "' --scale 8 --routes '" +
                  routes + "'"),
              0);
    EXPECT_EQ(pngSize(slurp(marked)), pngSize(slurp(png)));
    EXPECT_NE(slurp(marked), slurp(png));
    // The same valid map under a name the routes do not list, so only the route lookup can fail.
    // The tilesets are copied beside it because the map finds them by relative path.
    fs::path other = dir / "Nowhere 3.tmj", errors = dir / "route-log.txt";
    fs::copy_file(map, other);
    fs::copy(fs::path(TRIADA_TEST_ASSETS) / "levels" / "tilesets", dir / "tilesets", fs::copy_options::recursive);
    EXPECT_EQ(run(std::string("'") + OVERVIEW_TOOL + "' '" + other.string() + "' '" + (dir / "x.png").string() +
                  "' --assets '" + TRIADA_TEST_ASSETS + "' --routes '" + routes + "' 2>'" + errors.string() + "'"),
              1);
    EXPECT_NE(slurp(errors).find("no route for level 'Nowhere 3'"), std::string::npos) << slurp(errors);

    fs::path bad = dir / "bad.tmj";
    // The closing brace is left out. The unnamed stream is closed at the end of the statement, so
    // the text is on disk before the tool runs.
    std::ofstream(bad) << "{\"type\": \"map\", \"version\": \"1.8\"";
    fs::path log = dir / "log.txt";
    EXPECT_EQ(run(std::string("'") + OVERVIEW_TOOL + "' '" + bad.string() + "' '" + (dir / "bad.png").string() +
                  "' 2>'" + log.string() + "'"),
              1);
    EXPECT_NE(slurp(log).find(bad.string() + ": not valid JSON"), std::string::npos) << slurp(log);
    // A refused map must not leave a picture behind.
    EXPECT_FALSE(fs::exists(dir / "bad.png"));
}

} // namespace
