/*
 * Checks that the panel charges five tickets for an event. The count is stored first, open() loads
 * a small menu that shows it as "n/5", and the operations in NewYearPanel::kEvents are then
 * pressed by name.
 */
#include "ShopScene.h"

#include "economy/newyear/NewYearPanel.h"
#include "platform/ui/Text.h"
#include "shared/wallets/TicketWallet.h"

namespace triada::testing {
namespace {

class NewYearTest : public EconomyFixture {
protected:
    void open(int stored) {
        prefs.setInt("Tike", stored);
        // An event added to kEvents also needs its scene here, or its load cannot succeed.
        useScenes({{27, "Menu"}, {60, "NewYear"}, {61, "NewYear(1)"}, {62, "NewYear(2)"}});
        sceneTexts["Menu"] = R"({"objects": [
            {"name": "PanelNewYear", "components": [{"type": "Ticke"}, {"type": "NEwYearPanel"}], "children": [
                {"name": "TicketsText", "components": [{"type": "Text"}]}, {"name": "ButtonPlay"}]}]})";
        loadScene("Menu");
        frames(1);
    }
    NewYearPanel& panel() { return *obj("PanelNewYear")->getComponent<NewYearPanel>(); }
    std::string text() { return obj("TicketsText")->getComponent<Text>()->text; }
};

TEST_F(NewYearTest, FewerThanFiveTicketsShowTheCountAndOpenNothing) {
    open(4);
    EXPECT_EQ(text(), "4/5");
    EXPECT_FALSE(obj("ButtonPlay")->activeSelf());
    // The play button is hidden, so each operation must refuse by itself.
    for (const auto& e : NewYearPanel::kEvents)
        press(panel(), e.op);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_EQ(prefs.getInt("Tike", -1), 4);
}

TEST_F(NewYearTest, EachEventSpendsFiveTicketsStoredBeforeItsSceneStarts) {
    for (const auto& e : NewYearPanel::kEvents) {
        SCOPED_TRACE(e.scene);
        open(12);
        EXPECT_TRUE(obj("ButtonPlay")->activeSelf());
        EXPECT_EQ(text(), "12/5");
        int storedAtLoad = -1;
        // The hook holds references to loop locals, so it is cleared below before they go away. A
        // stored count left at -1 means the event's scene was never built.
        onBuild = [&](const std::string& name) {
            if (name == e.scene) storedAtLoad = prefs.getInt("Tike", -1);
        };
        press(panel(), e.op);
        frames(1);
        onBuild = {};
        EXPECT_EQ(engine.scenes().activeSceneName(), e.scene);
        EXPECT_EQ(storedAtLoad, 7);
        // Loading the menu again shows that the count left, 12 - 5 = 7, is read back from the
        // store.
        loadScene("Menu");
        frames(1);
        EXPECT_EQ(text(), "7/5");
    }
}

} // namespace
} // namespace triada::testing
