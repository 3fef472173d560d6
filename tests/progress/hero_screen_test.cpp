/*
 * Runs four hero screens through one table-driven test of where their numbers come from. For each
 * row, hub() builds a small scene of four text objects, a disabled hero component and the screen
 * under test, wired together by the field names in the row. The test looks at the texts with an
 * empty store, then writes prefs and looks again before and after a reload. The store outlives
 * loadJson, which is what lets the reloaded scene pick up the written values.
 */
#include "support/GameFixture.h"

#include "platform/ui/Text.h"

namespace triada::testing {

namespace {
// A hub with one hero screen; the hero behaviour only holds values here, so it is disabled.
std::string hub(const std::string& screen, const std::string& hero, const char* const (&names)[5],
                const std::string& heroFields) {
    // Each text object ends with a comma because the Hero object follows them in the array.
    std::string texts;
    for (int i = 0; i < 4; ++i)
        texts += R"({"name": "T)" + std::to_string(i) + R"(", "components": [{"type": "Text"}]},)";
    // The first four names are the screen's fields for T0 to T3, the fifth is its field for the
    // hero.
    return R"({"objects": [)" + texts + R"({"name": "Hero", "components": [{"type": ")" + hero +
           R"(", "enabled": false, )" + heroFields + R"(}]},
        {"name": "Screen", "components": [{"type": ")" +
           screen + R"(", ")" + names[0] + R"(": {"ref": "T0"}, ")" + names[1] + R"(": {"ref": "T1"}, ")" +
           names[2] + R"(": {"ref": "T2"}, ")" + names[3] + R"(": {"ref": "T3"}, ")" + names[4] +
           R"(": {"ref": "Hero"}}]}]})";
}
} // namespace

class HeroScreenTest : public GameFixture {
protected:
    std::string text(int i) { return obj("T" + std::to_string(i))->getComponent<Text>()->text; }
};

TEST_F(HeroScreenTest, EachHubShowsStoredStatsOrTheSceneValuesAsPlainNumbers) {
    struct Case {
        const char* screen;
        const char* hero;
        const char* names[5];
        const char* heroFields;
        const char* keys[3];
        bool everyFrame;
    };
    const Case cases[] = {
        {"Menu", "ArtScript", {"LeveLText", "HealthText", "SpeedText", "SpeedText1", "Art"},
         R"("Level": 3, "startHealth": 150, "startShield": 37.5, "speed": 6)", {"Level", "startHealth", "startShield"},
         false},
        {"Menu1", "ArtScript", {"LeveLText", "HealthText", "EnergyText", "SpeedText", "art"},
         R"("Level": 3, "startHealth": 150, "startShield": 37.5, "speed": 6)", {"Level", "startHealth", "startShield"},
         true},
        {"Menu2", "KiraScript", {"LeveLText1", "HealthText1", "EnergyText1", "SpeedText", "kira"},
         R"("Lev": 3, "startHealthk": 150, "startEnergy": 37.5, "speed": 6)", {"Lev", "startHealthk", "startEnergy"},
         true},
        {"Menu3", "FillScript", {"LeveLText", "HealthText", "EnergyText", "SpeedText", "Fill"},
         R"("Levelf": 3, "startHealthf": 150, "startEnergyf": 37.5, "speed": 6)",
         {"Levelf", "startHealthf", "startEnergyf"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Menu and Menu1 share their keys, so values stored in one round would spoil the first
        // checks of the next.
        prefs.deleteAll();
        // Nothing stored: the scene values show.
        loadJson(hub(c.screen, c.hero, c.names, c.heroFields));
        frames(1);
        EXPECT_EQ(text(0), "3");
        EXPECT_EQ(text(1), "150");
        EXPECT_EQ(text(2), "37.5");
        EXPECT_EQ(text(3), "6");
        // Stored values win; hubs other than the first one follow the store every frame.
        prefs.setInt(c.keys[0], 12);
        prefs.setFloat(c.keys[1], 410);
        prefs.setFloat(c.keys[2], 95.25f);
        frames(1);
        // Without a reload Menu keeps the 3 it took from the scene, while the others already show
        // 12.
        EXPECT_EQ(text(0), c.everyFrame ? "12" : "3");
        loadJson(hub(c.screen, c.hero, c.names, c.heroFields));
        frames(1);
        EXPECT_EQ(text(0), "12");
        EXPECT_EQ(text(1), "410");
        EXPECT_EQ(text(2), "95.25");
    }
}

} // namespace triada::testing
