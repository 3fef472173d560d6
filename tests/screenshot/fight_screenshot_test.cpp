#include "Shot.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using namespace triada::shots;

// A frame of Art 1 mid-fight and where its objects stood in that frame.
struct FightShot {
    Shot shot;
    nlohmann::json dump;

    // An object's position in pixels of the frame: the camera's orthographic size is 5.5, so the
    // 720 rows span 11 units.
    std::pair<int, int> pixel(const std::string& name) const {
        const double ppu = 720.0 / 11.0;
        std::vector<double> cam, pos;
        for (const auto& o : dump["objects"]) {
            if (o["name"] == "Main Camera") cam = o["position"].get<std::vector<double>>();
            if (o["name"] == name) pos = o["position"].get<std::vector<double>>();
        }
        if (cam.empty() || pos.empty()) return {-1, -1};
        return {static_cast<int>(640 + (pos[0] - cam[0]) * ppu),
                static_cast<int>(360 - (pos[1] - cam[1]) * ppu)};
    }
    // Pixels of a kind in the box of half sizes rx, ry around `c`, shifted by dy rows.
    template <class F> int around(std::pair<int, int> c, int rx, int ry, int dy, F pred) const {
        return count(shot, c.first - rx, c.second + dy - ry, c.first + rx, c.second + dy + ry, pred);
    }
};

FightShot takeFightShot(bool window) {
    auto dump =
        std::filesystem::temp_directory_path() / ("triada-fight-" + std::to_string(::getpid()) + ".json");
    std::string extra = std::string(window ? "" : "--headless ") + "--dt 0.02 --input " +
                        TRIADA_SHOT_SCRIPTS + "/art1_fight.txt --dump " + dump.string();
    std::string keep;
    if (window) {
        std::filesystem::create_directories(TRIADA_SHOT_DIR);
        keep = std::string(TRIADA_SHOT_DIR) + "/Art 1 fight.png";
    }
    FightShot s;
    s.shot = takeShot("Art 1", 143, extra, keep);
    std::ifstream in(dump);
    if (in) s.dump = nlohmann::json::parse(in);
    std::filesystem::remove(dump);
    return s;
}

// The hero, the struck fighter drawn flat white by its hit flash, the next fighter in its green,
// a flyer overhead in its purple, and a red health bar above each of them.
void checkFight(const FightShot& s) {
    ASSERT_EQ(s.shot.w, 1280);
    ASSERT_EQ(s.shot.h, 720);
    const uint32_t sky = 0x8fc8f0, white = 0xffffff, brute = 0x4f9a3a, wing = 0x9a6bd0, bar = 0xef4444;
    auto hero = s.pixel("Art"), struck = s.pixel("Enemy 1"), next = s.pixel("Enemy 2"),
         flyer = s.pixel("EnemyFly 1");
    ASSERT_GE(hero.first, 0);
    ASSERT_GE(struck.first, 0);
    ASSERT_GE(next.first, 0);
    ASSERT_LT(next.first, 1280) << "the second fighter is in view";
    ASSERT_GE(flyer.first, 0);
    ASSERT_LT(flyer.first, 1280) << "the flyer is in view";
    EXPECT_LT(flyer.second, hero.second - 100) << "the flyer is overhead";
    EXPECT_GT(s.around(flyer, 40, 30, 0, [&](uint32_t c) { return near(c, wing, 30); }), 300);
    EXPECT_GT(s.around(hero, 30, 45, 0, [&](uint32_t c) { return !near(c, sky, 40); }), 1200);
    EXPECT_GT(s.around(struck, 40, 45, 0, [&](uint32_t c) { return near(c, white, 8); }), 1500);
    EXPECT_GT(s.around(next, 40, 45, 0, [&](uint32_t c) { return near(c, brute, 40); }), 800);
    // The bars float 0.95 units (62 px) above the fighters' centres and 0.8 (52 px) above the flyer's.
    auto red = [&](uint32_t c) { return near(c, bar, 40); };
    for (auto at : {struck, next})
        EXPECT_GT(s.around(at, 34, 6, -62, red), 40);
    EXPECT_GT(s.around(flyer, 30, 6, -52, red), 30);
}

TEST(FightScreenshot, RealWindowShowsArtMidFight) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    checkFight(takeFightShot(true));
    ::unsetenv("ASAN_OPTIONS");
}

TEST(FightScreenshot, HeadlessRunShowsTheSameFight) {
    checkFight(takeFightShot(false));
}

} // namespace
