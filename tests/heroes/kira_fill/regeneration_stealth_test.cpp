#include "heroes/kira_fill/KiraFillLevel.h"

#include "economy/shops/RegenerationShop.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

#include <vector>

namespace triada::testing {
namespace {

class HeroMends : public KiraFillLevel {};

// Regeneration steps armed while a stat was short still fire after it is full again; the three
// heroes stop at full (Kira and Fill used to settle one point above it, 601 of 600).
TEST_F(HeroMends, RegenerationOfKiraAndFillStopsAtFull) {
    struct Stat {
        const char* what;
        int* value;
        int full;
    };
    for (bool kira : {true, false}) {
        SCOPED_TRACE(kira ? "Kira" : "Fill");
        engine.world().removeScene();
        prefs.setInt("timerRunninDiamond3", 1);
        std::vector<Stat> stats;
        if (kira) {
            KiraScript& k = buildKira();
            frames(1);
            stats = {{"health", &k.healthk, 100}, {"energy", &k.energy1, 600}};
        } else {
            FillScript& f = buildFill([](FillScript& f) {
                f.healthf = 100;
                f.energy1f = 600;
            });
            frames(1);
            stats = {{"health", &f.healthf, 100}, {"energy", &f.energy1f, 600}};
        }
        obj("Diam")->getComponent<RegenerationShop>()->timerRunninDiamond3 = 1;
        for (Stat& s : stats)
            *s.value = s.full - 1;
        frames(1000); // 20 s: every step armed while short has fired
        for (const Stat& s : stats)
            EXPECT_EQ(*s.value, s.full) << s.what;
    }
}

// A Kira level that leaves the stealth countdown unset starts it from the full 15 s, and the
// countdown never shows negative seconds.
TEST_F(HeroMends, StealthCountdownOfAnUnsetSceneStartsFull) {
    const std::pair<float, const char*> cases[] = {{0, "15"}, {-3, "15"}, {15, "15"}};
    for (auto [sceneValue, firstShown] : cases) {
        SCOPED_TRACE(sceneValue);
        engine.world().removeScene();
        KiraScript& kira = buildKira([&](KiraScript& k) { k.StealthTimer = sceneValue; });
        frames(1);
        kira.Stealth();
        frames(1);
        EXPECT_EQ(text("StealthTxT"), firstShown);
        EXPECT_GT(fill("BtnStealth"), 0.99f);
        for (int i = 0; i < 760; ++i) { // past the 15 s of stealth
            frames(1);
            ASSERT_NE(text("StealthTxT").front(), '-') << "frame " << i;
            ASSERT_GE(fill("BtnStealth"), 0.0f) << "frame " << i;
        }
    }
}

// Every shipped Kira level starts the stealth countdown at the 15 s Kira expects.
TEST_F(HeroMends, KiraLevelsSetTheStealthCountdown) {
    for (const char* level : {"Kira 1", "Kira 2"}) {
        SCOPED_TRACE(level);
        loadScene(level);
        EXPECT_FLOAT_EQ(obj("Kira")->getComponent<KiraScript>()->StealthTimer, KiraScript::kStealthSeconds);
    }
}

} // namespace
} // namespace triada::testing
