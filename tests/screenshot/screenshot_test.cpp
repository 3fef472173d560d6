#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

Shot load(const std::string& path) {
    Shot s;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return s;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    s.w = rgb->w;
    s.h = rgb->h;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            s.px.push_back(static_cast<uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF);
    SDL_FreeSurface(rgb);
    return s;
}

int channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
bool near(uint32_t a, uint32_t b, int tol) {
    for (int s : {0, 8, 16})
        if (std::abs(channel(a, s) - channel(b, s)) > tol) return false;
    return true;
}

// Counts pixels in a box that match a predicate.
template <class F> int count(const Shot& s, int x0, int y0, int x1, int y1, F pred) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x)
            if (pred(s.at(x, y))) ++n;
    return n;
}

Shot takeShot(const std::string& extra) {
    auto file = std::filesystem::temp_directory_path() / ("triada-shot-" + std::to_string(::getpid()) + ".png");
    auto prefs = std::filesystem::temp_directory_path() / ("triada-shot-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    std::string cmd = std::string(TRIADA_BINARY) + " --scene Sandbox --frames 90 --width 1280 --height 720 --seed 3" +
                      " --prefs " + prefs.string() + " --screenshot " + file.string() + " " + extra;
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(rc, 0) << cmd;
    Shot s = load(file.string());
    std::filesystem::remove(file);
    for (auto ext : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(prefs.string() + ext);
    return s;
}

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
    checkSandbox(takeShot("--dt 0.02"));
    ::unsetenv("ASAN_OPTIONS");
}

TEST(ScreenshotTest, HeadlessRunDrawsTheSameOffscreen) { checkSandbox(takeShot("--headless --dt 0.02")); }

} // namespace
