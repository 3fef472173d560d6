/*
 * Runs the game on each economy screen and judges the screenshot by colour instead of comparing it
 * with a stored picture. Each row of the table gives a scene, an optional input script, the
 * expected corner colour and boxes that must hold enough pixels of one kind. The same rows are
 * checked in a real window and headless.
 */
#include "Shot.h"

namespace {

using namespace triada::shots;

// The upper bound on green keeps the pale yellow out: 0xfde68a has green 230, above the limit of
// 180.
bool orange(uint32_t c) { return channel(c, 16) > 200 && channel(c, 8) > 100 && channel(c, 8) < 180 && channel(c, 0) < 100; }
bool ink(uint32_t c) { return near(c, 0x1d2a44, 50); }
bool white(uint32_t c) { return near(c, 0xffffff, 30); }
bool pale(uint32_t c) { return near(c, 0xfde68a, 40); }

struct Screen {
    const char* scene;
    const char* script; // input script under scripts/, or null
    uint32_t background;
    std::vector<Region> regions;
};

// Boxes are in pixels of a 1280x720 frame counted from the top left, with the right and bottom
// edges excluded, so moving a control on a screen means moving its box.
const Screen kScreens[] = {
    {"Shop", nullptr, 0xf5e7c8, {{"the title", 300, 10, 980, 90, ink, 400},
                                 {"the buy buttons", 1000, 100, 1160, 380, orange, 3000},
                                 {"the row texts", 130, 100, 700, 380, white, 1500},
                                 {"the balances", 990, 25, 1200, 70, ink, 100}}},
    {"DiamondShop", nullptr, 0xd8f0ec, {{"the title", 300, 10, 980, 90, ink, 400},
                                        {"the buy and exchange buttons", 1000, 100, 1160, 520, orange, 5000},
                                        {"the prices", 860, 120, 1000, 300, white, 300}}},
    {"Menu", nullptr, 0x9fd3a0, {{"the title", 500, 10, 780, 90, ink, 300},
                                 {"the economy buttons", 970, 100, 1260, 570, orange, 20000},
                                 {"the map button", 470, 275, 810, 365, orange, 8000},
                                 {"the New Year panel", 300, 560, 980, 600, white, 300}}},
    {"Menu", "open_missions.txt", 0x4a5f4a, {{"the mission texts", 120, 120, 600, 620, white, 2000},
                                             {"the progress", 640, 120, 760, 620, pale, 300}}},
    {"Information", nullptr, 0xefe6d2, {{"the title", 300, 10, 980, 90, ink, 400},
                                        {"the entries shown at level 1", 100, 150, 1180, 330, ink, 1500},
                                        {"the links", 700, 620, 1260, 710, orange, 8000}}},
};

class EconomyScreens : public ::testing::TestWithParam<bool> {};

// A failed ASSERT returns from this function only, so a picture of the wrong size ends this screen
// and the loop goes on to the next.
void check(const Screen& sc, bool window) {
    SCOPED_TRACE(std::string(sc.scene) + (sc.script ? std::string(" with ") + sc.script : ""));
    std::string extra = window ? "--dt 0.02" : "--headless --dt 0.02";
    if (sc.script) extra += std::string(" --input ") + TRIADA_SHOT_SCRIPTS + "/" + sc.script;
    std::string keep;
    if (window) {
        std::filesystem::create_directories(TRIADA_SHOT_DIR);
        // The suffix keeps the two Menu rows apart, as "Menu.png" and "Menu missions.png".
        // Headless runs leave `keep` empty and store no copy.
        keep = std::string(TRIADA_SHOT_DIR) + "/" + sc.scene + (sc.script ? " missions" : "") + ".png";
    }
    Shot s = takeShot(sc.scene, 30, extra, keep);
    ASSERT_EQ(s.w, 1280);
    ASSERT_EQ(s.h, 720);
    EXPECT_TRUE(near(s.at(5, 5), sc.background, 14)) << std::hex << s.at(5, 5);
    for (const Region& r : sc.regions)
        EXPECT_GE(count(s, r.x0, r.y0, r.x1, r.y1, r.kind), r.least) << r.what;
}

TEST_P(EconomyScreens, EachScreenShowsItsTitleButtonsAndValues) {
    const bool window = GetParam();
    if (window && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    // The game is started as a child process and inherits this variable; it is cleared afterwards
    // so the headless run keeps its leak check.
    if (window) ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    for (const Screen& sc : kScreens) check(sc, window);
    if (window) ::unsetenv("ASAN_OPTIONS");
}

INSTANTIATE_TEST_SUITE_P(RealWindowAndOffscreen, EconomyScreens, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RealWindow" : "Offscreen"; });

} // namespace
