/*
 * Runs story scenes to a chosen frame with scripted input, takes a picture and counts pixels of an
 * expected colour inside fixed rectangles. The table holds the scene, frame, script, picture size
 * and regions, and one parameterized test goes through it twice, in a real window and offscreen.
 * Minimum counts stand in for exact images, so small drawing differences do not fail it.
 */
#include "Shot.h"

namespace {

using namespace triada::shots;

bool white(uint32_t c) { return near(c, 0xffffff, 25); }
// `channel` takes a bit shift: 16 is red, 8 green and 0 blue.
bool orange(uint32_t c) { return channel(c, 16) > 200 && channel(c, 8) > 100 && channel(c, 8) < 180 && channel(c, 0) < 100; }
// The dialogue panel's dark blue.
bool panel(uint32_t c) { return channel(c, 16) < 80 && channel(c, 8) < 90 && channel(c, 0) > 50 && channel(c, 0) < 130; }
// The guardian's tinted hide, olive brown.
bool hide(uint32_t c) { return channel(c, 8) > channel(c, 0) + 25 && channel(c, 16) > 40 && channel(c, 16) < 140; }
bool coatRed(uint32_t c) { return channel(c, 16) > 170 && channel(c, 8) < 70 && channel(c, 0) < 80; }

struct Screen {
    const char* name;
    const char* scene;
    int frames;
    const char* script;
    // Needs a leading space, as it is joined straight onto the script's path.
    const char* size; // extra size flags; 1280x720 by default
    int w, h;
    // Corners are in pixels of a `w` x `h` picture. The open box spans 650 x 150 = 97500 pixels
    // and needs 50000 of panel colour, which leaves room for letters and the button.
    std::vector<Region> regions;
};

// Frame 135 of the Art 1 talk: 16 letters typed into the open box. Frame 42 of the way back in
// Art 2: the hero meets the guardian. Frame 285 of the New Year walk: the snowmen are out.
const Screen kScreens[] = {
    {"dialogue mid-typing", "Art 1", 135, "art1_talk.txt", "", 1280, 720,
     {{"the open box", 260, 145, 910, 295, panel, 50000},
      {"the typed letters", 270, 185, 700, 230, white, 400},
      {"the continue button", 785, 235, 905, 285, orange, 3000}}},
    {"guardian fight", "Art 2", 42, "art2_guardian.txt", "", 1280, 720,
     {{"the guardian", 440, 300, 600, 430, hide, 4000}}},
    {"New Year snowmen", "NewYear", 285, "newyear_walk.txt", " --width 1600 --height 600", 1600, 600,
     {{"the snowmen", 300, 240, 1450, 345, white, 2000}, {"Father Frost", 1480, 240, 1600, 345, coatRed, 300}}},
};

class StoryScreens : public ::testing::TestWithParam<bool> {};

TEST_P(StoryScreens, TheStoryShowsOnScreen) {
    const bool window = GetParam();
    if (window && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    // AddressSanitizer reads this when a program starts, so it affects programs launched from here
    // on, not this one.
    if (window) ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    for (const Screen& sc : kScreens) {
        SCOPED_TRACE(sc.name);
        std::string extra = std::string(window ? "--dt 0.02" : "--headless --dt 0.02") + " --input " +
                            TRIADA_SHOT_SCRIPTS + "/" + sc.script + sc.size;
        // Stays empty offscreen; only the window run names a file, such as "story guardian
        // fight.png".
        std::string keep;
        if (window) {
            std::filesystem::create_directories(TRIADA_SHOT_DIR);
            keep = std::string(TRIADA_SHOT_DIR) + "/story " + sc.name + ".png";
        }
        Shot s = takeShot(sc.scene, sc.frames, extra, keep);
        // Asserted before counting, because the regions are absolute pixels and mean nothing at
        // another size.
        ASSERT_EQ(s.w, sc.w);
        ASSERT_EQ(s.h, sc.h);
        for (const Region& r : sc.regions)
            EXPECT_GE(count(s, r.x0, r.y0, r.x1, r.y1, r.kind), r.least) << r.what;
    }
    if (window) ::unsetenv("ASAN_OPTIONS");
}

INSTANTIATE_TEST_SUITE_P(RealWindowAndOffscreen, StoryScreens, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RealWindow" : "Offscreen"; });

} // namespace
