/*
 * Checks the small HUD widgets: progress text, the arena hero choice with the canvas that follows
 * it, the capped guardian counter, the raycast filter and a label behaviour without effects. The
 * scene tests load a small JSON scene and read back objects, fields and stored keys. Where a
 * stored value competes with a scene field, `prefs` is filled before the load, and each case
 * clears it first so that nothing stored by the previous case decides the result.
 */
#include "support/GameFixture.h"

#include "heroes/art/ArtScript.h"
#include "platform/ui/Text.h"
#include "shared/ProgressText.h"
#include "story_ui/ArenaHeroChoice.h"
#include "story_ui/IgnoreUiRaycastWhenInactive.h"

#include <optional>

namespace triada::testing {
namespace {

TEST(ProgressTextTest, FillsEverySlotWithThePlainNumber) {
    struct Case {
        const char* format;
        int value;
        const char* text;
    };
    // A format may hold several slots or none: "{0} из {0}" takes the 3 twice, while "15/15"
    // ignores the 9. Nothing is clamped here, so -1 comes out as "-1/5"; a cap is up to the
    // caller.
    for (Case c : {Case{"{0}/15", 7, "7/15"}, Case{"{0}/100", 100, "100/100"}, Case{"{0}/5", -1, "-1/5"},
                   Case{"{0} из {0}", 3, "3 из 3"}, Case{"15/15", 9, "15/15"}})
        EXPECT_EQ(progressText(c.format, c.value), c.text) << c.format;
}

class HudWidgetsTest : public GameFixture {
protected:
    // Store "Or" before calling this, because the frame run here already applies it over
    // `orField`. Both HUD objects start inactive, so one found active was switched on by the
    // Canvas.
    void loadArenaHud(int orField) {
        loadJson(R"({"objects": [
          {"name": "Choice", "components": [{"type": "OR", "Or": )" +
                 std::to_string(orField) + R"(}]},
          {"name": "Hud", "components": [{"type": "Canvas", "OR": {"ref": "Choice"},
            "ArtCanvas": {"ref": "ArtHud"}, "KiraCanvas": {"ref": "KiraHud"}}]},
          {"name": "ArtHud", "active": false},
          {"name": "KiraHud", "active": false}
        ]})");
        frames(1);
    }
};

TEST_F(HudWidgetsTest, CanvasShowsTheHudOfTheStoredArenaChoice) {
    struct Case {
        std::optional<int> stored;
        int field;
        bool art;
        bool kira;
    };
    // A stored choice beats the scene's field: stored 1 with field 0 shows Kira. A stored 2
    // matches neither HUD, so both stay hidden.
    for (Case c : {Case{std::nullopt, 0, true, false}, Case{std::nullopt, 1, false, true},
                   Case{1, 0, false, true}, Case{0, 1, true, false}, Case{2, 0, false, false}}) {
        prefs.deleteAll();
        if (c.stored) prefs.setInt("Or", *c.stored);
        loadArenaHud(c.field);
        std::string label = "stored " + (c.stored ? std::to_string(*c.stored) : std::string("none")) +
                            ", field " + std::to_string(c.field);
        EXPECT_EQ(obj("ArtHud")->activeSelf(), c.art) << label;
        EXPECT_EQ(obj("KiraHud")->activeSelf(), c.kira) << label;
        // The default of -1 separates a missing key from a stored 0. With nothing stored and field
        // 1, the key must read 1 afterwards.
        EXPECT_EQ(prefs.getInt("Or", -1), c.stored.value_or(c.field))
            << "OR stores the choice it holds; " << label;
    }
}

TEST_F(HudWidgetsTest, OrStoresItsChoiceEveryFrame) {
    loadArenaHud(1);
    // The first frame has already stored 1, so reading 0 after the next frame proves the write is
    // repeated and not done once at the start.
    obj("Choice")->getComponent<ArenaHeroChoice>()->Or = 0;
    frames(1);
    EXPECT_EQ(prefs.getInt("Or", -1), 0);
}

TEST_F(HudWidgetsTest, KripProgressShowsBeatenGuardiansUpToFifteen) {
    struct Case {
        std::optional<int> stored;
        int field;
        const char* text;
    };
    // The cap applies to the text alone: a stored 20 reads "15/15" while the hero's field still
    // becomes 20. Without a stored count the field's own 3 is shown.
    for (Case c : {Case{20, 0, "15/15"}, Case{16, 0, "15/15"}, Case{15, 0, "15/15"}, Case{7, 0, "7/15"},
                   Case{std::nullopt, 3, "3/15"}}) {
        prefs.deleteAll();
        if (c.stored) prefs.setInt("ScorEGuardian", *c.stored);
        loadJson(R"({"objects": [
          {"name": "Progress3", "components": [{"type": "Text", "text": "?"}]},
          {"name": "Hero", "components": [{"type": "ArtScript", "enabled": false, "ScorEGuardian": )" +
                 std::to_string(c.field) + R"(}, {"type": "KripProgress"}]}
        ]})");
        frames(1);
        EXPECT_EQ(obj("Progress3")->getComponent<Text>()->text, c.text);
        EXPECT_EQ(obj("Hero")->getComponent<ArtScript>()->ScorEGuardian, c.stored.value_or(c.field));
    }
}

TEST_F(HudWidgetsTest, RaycastFilterPassesOnlyWhileTheElementIsActive) {
    loadJson(R"({"objects": [{"name": "Panel", "children": [
      {"name": "Button", "components": [{"type": "IgnoreUiRaycastWhenInactive"}]}]}]})");
    auto* filter = obj("Button")->getComponent<IgnoreUiRaycastWhenInactive>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isRaycastLocationValid({10, 10}));
    // Only the parent is switched off and the button's own flag stays on, so the filter has to
    // judge by the whole hierarchy.
    obj("Panel")->setActive(false);
    EXPECT_FALSE(filter->isRaycastLocationValid({10, 10}));
}

TEST_F(HudWidgetsTest, BulletTxtLoadsAndDoesNothing) {
    loadJson(R"({"objects": [{"name": "Label", "components": [{"type": "BulletTxt"}]}]})");
    frames(3);
    // The type must be registered, otherwise the empty `prefs` below would say nothing about its
    // behaviour.
    EXPECT_NE(engine.types().find("BulletTxt"), nullptr);
    EXPECT_TRUE(prefs.keys().empty());
}

} // namespace
} // namespace triada::testing
