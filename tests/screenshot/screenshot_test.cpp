#include "Shot.h"

#include <set>

namespace {

using namespace triada::shots;

Shot sandboxShot(const std::string& extra) { return takeShot("Sandbox", 90, extra); }

// What the sandbox must show: the sky, the hero standing on the ground, the fallen box and the
// Russian title, not a blank or garbled frame.
void checkSandbox(const Shot& s) {
    ASSERT_EQ(s.w, 1280);
    ASSERT_EQ(s.h, 720);
    const uint32_t sky = 0x8fc8f0, ink = 0x1d2a44;
    EXPECT_TRUE(near(s.at(5, 5), sky, 12)) << std::hex << s.at(5, 5);
    std::set<uint32_t> colours(s.px.begin(), s.px.end());
    EXPECT_GT(colours.size(), 200u);
    // 72 pixels per unit: the hero at about (1, -2.5) stands near pixel (712, 540).
    int hero = count(s, 682, 500, 742, 580, [&](uint32_t c) { return !near(c, sky, 40); });
    EXPECT_GT(hero, 600);
    // The box fell from y 3 to the ground (top at -3.25): near (424, 560), and left the sky above.
    int box = count(s, 400, 530, 450, 590, [&](uint32_t c) { return !near(c, sky, 40); });
    EXPECT_GT(box, 500);
    // Title glyphs in dark ink across the top centre.
    int title = count(s, 240, 15, 1040, 110, [&](uint32_t c) { return near(c, ink, 50); });
    EXPECT_GT(title, 400);
}

TEST(ScreenshotTest, RealWindowDrawsTheSandbox) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    // The window's GL driver leaks a little and is unloaded before exit, so a sanitizer build
    // cannot name it in a suppression; leaks are checked by the offscreen run below.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    checkSandbox(sandboxShot("--dt 0.02"));
    ::unsetenv("ASAN_OPTIONS");
}

TEST(ScreenshotTest, HeadlessRunDrawsTheSameOffscreen) { checkSandbox(sandboxShot("--headless --dt 0.02")); }

} // namespace
