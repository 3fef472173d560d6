#include "support/GameFixture.h"

#include "platform/core/PointerDispatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace triada::testing {
namespace {

class SceneButtons : public GameFixture {
protected:
    void click(const std::string& name) {
        GameObject* o = engine.world().find(name);
        ASSERT_NE(o, nullptr) << "no active '" << name << "' in " << engine.scenes().activeSceneName();
        PointerEvent ev;
        dispatchPointer(*o, PointerPhase::Down, ev);
        dispatchPointer(*o, PointerPhase::Up, ev);
        dispatchPointer(*o, PointerPhase::Click, ev);
    }
    bool interactable(const std::string& name) { return obj(name)->getComponent<Button>()->interactable; }
};

// Each chapter map's "+1 энергия" gives a unit of energy (the Art map's through its energy system,
// the others' through their map behaviour); the energy system's cap of 5 holds.
TEST_F(SceneButtons, TheMapsEnergyButtonAddsAUnitUpToTheCap) {
    for (const char* map : {"Map", "Map1", "Map3"}) {
        for (int before : {2, 5}) {
            prefs.setInt("Ener", before);
            loadScene(map);
            frames(2);
            click("EnergyPlusButton");
            frames(2);
            EXPECT_EQ(prefs.getInt("Ener", -1), std::min(before + 1, 5)) << map << " from " << before;
        }
    }
}

// "Все уровни" opens every level button of the map for the visit, and nothing of it is stored.
TEST_F(SceneButtons, TheMapsOpenAllButtonOpensEveryLevelForTheVisit) {
    for (const char* map : {"Map", "Map1", "Map3"}) {
        prefs.deleteAll();
        loadScene(map);
        frames(2);
        const std::string last = std::string(map) == "Map" ? "level15Btn" : std::string(map) == "Map1" ? "level35Btn" : "level45Btn";
        ASSERT_FALSE(interactable(last)) << map;
        click("OpenAllButton");
        frames(2);
        EXPECT_TRUE(interactable(last)) << map;
        loadScene(map);
        frames(2);
        EXPECT_FALSE(interactable(last)) << map << ": locked again on the next visit";
    }
}

// The shop's second Shop1 slot: 75 coins start its 300 s countdown on the screen.
TEST_F(SceneButtons, TheShopsCountdownSlotCostsSeventyFiveCoinsAndCounts) {
    prefs.setInt("Money", 100);
    loadScene("Shop");
    frames(2);
    ASSERT_FALSE(obj("Shop1 2 Running")->activeSelf());
    click("Shop1 2 Buy");
    frames(50);
    EXPECT_EQ(prefs.getInt("Money", -1), 25);
    EXPECT_TRUE(obj("Shop1 2 Running")->activeSelf());
    EXPECT_EQ(obj("Shop1 2 Timer")->getComponent<Text>()->text, "299");
}

} // namespace
} // namespace triada::testing
