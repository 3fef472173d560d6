#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A frame of Art 1 mid-fight in 1280x720, and where its objects stood in that frame.
struct FightShot {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // 0xRRGGBB
    nlohmann::json dump;

    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    // World position of an object of the dump, in pixels of the frame (the camera's orthographic
    // size is 5.5, so the frame's 720 rows span 11 units).
    std::pair<int, int> pixel(const std::string& name) const {
        const double ppu = 720.0 / 11.0;
        std::vector<double> cam, pos;
        for (const auto& o : dump["objects"]) {
            if (o["name"] == "Main Camera") cam = o["position"].get<std::vector<double>>();
            if (o["name"] == name) pos = o["position"].get<std::vector<double>>();
        }
        if (cam.empty() || pos.empty()) return {-1, -1};
        return {static_cast<int>(640 + (pos[0] - cam[0]) * ppu), static_cast<int>(360 - (pos[1] - cam[1]) * ppu)};
    }
};

int channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
bool near(uint32_t a, uint32_t b, int tol) {
    for (int s : {0, 8, 16})
        if (std::abs(channel(a, s) - channel(b, s)) > tol) return false;
    return true;
}

template <class F> int count(const FightShot& s, std::pair<int, int> c, int rx, int ry, int dy, F pred) {
    int n = 0;
    for (int y = std::max(0, c.second + dy - ry); y < std::min(s.h, c.second + dy + ry); ++y)
        for (int x = std::max(0, c.first - rx); x < std::min(s.w, c.first + rx); ++x)
            if (pred(s.at(x, y))) ++n;
    return n;
}

FightShot takeFightShot(const std::string& extra) {
    const std::string base = (std::filesystem::temp_directory_path() / ("triada-fight-" + std::to_string(::getpid()))).string();
    std::string cmd = std::string(TRIADA_BINARY) + " --scene 'Art 1' --frames 143 --dt 0.02 --seed 3 --width 1280 --height 720" +
                      " --input " + TRIADA_SHOT_SCRIPTS + "/art1_fight.txt --prefs " + base + ".db --screenshot " + base +
                      ".png --dump " + base + ".json " + extra + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(rc, 0) << cmd;
    FightShot s;
    if (SDL_Surface* raw = IMG_Load((base + ".png").c_str())) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(raw);
        s.w = rgb->w;
        s.h = rgb->h;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                s.px.push_back(static_cast<uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF);
        SDL_FreeSurface(rgb);
    }
    std::ifstream in(base + ".json");
    if (in) s.dump = nlohmann::json::parse(in);
    for (auto ext : {".png", ".json", ".db", ".db-wal", ".db-shm", ".db.lock"}) std::filesystem::remove(base + ext);
    return s;
}

// The hero, the struck fighter drawn flat white by its hit flash, the next fighter in its green,
// and a red health bar above each fighter.
void checkFight(const FightShot& s) {
    ASSERT_EQ(s.w, 1280);
    ASSERT_EQ(s.h, 720);
    const uint32_t sky = 0x8fc8f0, white = 0xffffff, brute = 0x4f9a3a, bar = 0xef4444;
    auto hero = s.pixel("Art"), struck = s.pixel("Enemy 1"), next = s.pixel("Enemy 2");
    ASSERT_GE(hero.first, 0);
    ASSERT_GE(struck.first, 0);
    ASSERT_GE(next.first, 0);
    ASSERT_LT(next.first, 1280) << "the second fighter is in view";
    EXPECT_GT(count(s, hero, 30, 45, 0, [&](uint32_t c) { return !near(c, sky, 40); }), 1200);
    EXPECT_GT(count(s, struck, 40, 45, 0, [&](uint32_t c) { return near(c, white, 8); }), 1500);
    EXPECT_GT(count(s, next, 40, 45, 0, [&](uint32_t c) { return near(c, brute, 40); }), 800);
    // The bars float 0.95 units (62 px) above the fighters' centres.
    for (auto at : {struck, next}) EXPECT_GT(count(s, at, 34, 6, -62, [&](uint32_t c) { return near(c, bar, 40); }), 40);
}

TEST(FightScreenshot, RealWindowShowsArtMidFight) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    checkFight(takeFightShot(""));
    ::unsetenv("ASAN_OPTIONS");
}

TEST(FightScreenshot, HeadlessRunShowsTheSameFight) { checkFight(takeFightShot("--headless")); }

} // namespace
