#include "platform/settings/SettingsFixture.h"

#include "economy/maps/ChapterMap.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>
#include <functional>

namespace triada::testing {

namespace {

// The button a finger would press at the centre of `name`, as the UI routes presses.
GameObject* pressedAt(Engine& engine, GameObject& under) {
    auto* ui = engine.module<UiModule>();
    return UiModule::receiverFor(ui->raycast(under.getComponent<RectTransform>()->screenCenter()));
}

} // namespace

class PanelsTest : public SettingsFixture {
protected:
    void click(const std::string& name) {
        GameObject* o = engine.world().find(name);
        ASSERT_NE(o, nullptr) << name;
        engine.module<UiModule>()->click(*o);
        frames(1);
    }
};

// Each panel shown over a screen: the ring stays among its buttons, nothing beneath takes a
// press or a key through it, and Escape (pad B the same) closes it.
TEST_F(PanelsTest, EachPanelHoldsTheFocusTakesThePressesOverItAndClosesOnEscape) {
    const struct {
        const char* scene;
        std::function<void()> open;
        const char* panel;
        const char* under;    // a button of the screen the panel covers, or null
        const char* firstKey; // a bound key of the screen beneath that must not act, or 0
        int key;
    } cases[] = {
        {"Map", [this] { click("ResetButton"); }, "ResetConfirm", "Level 1", nullptr, 0},
        {"Menu", [this] { click("MissionsButton"); }, "PanelMissions", "MapButton", nullptr, 0},
        {"(1)", [this] { click("SettingsButton"); }, "Settings", "ArtButton", nullptr, 0},
        {"Art 1", [this] { key(SDLK_ESCAPE); }, "PanelPause", "ShopButton", "PotionBuyButton", SDLK_p},
        {"Art 1", [this] { click("ShopButton"); }, "PanelShop", "PotionBuyButton", "PotionBuyButton",
         SDLK_p},
        {"Art 1", [this] { obj("PanelDeath")->setActive(true); }, "PanelDeath", "ShopButton",
         "PotionBuyButton", SDLK_p},
        {"Fill 1", [this] { key(SDLK_t); }, "Tablet", nullptr, "PotionBuyButton", SDLK_p},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.panel);
        prefs.deleteAll();
        prefs.setInt("Money", 500);
        loadScene(c.scene);
        frames(3);
        c.open();
        GameObject* panel = engine.world().find(c.panel);
        ASSERT_NE(panel, nullptr) << "the panel opened";
        ASSERT_TRUE(panel->activeInHierarchy());

        // The ring walks the panel's buttons only, whichever way it goes.
        for (int k : {SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP, SDLK_UP}) {
            key(k);
            GameObject* f = navigator().focused();
            ASSERT_NE(f, nullptr);
            bool inside = false;
            for (Transform* t = &f->transform(); t; t = t->parent()) inside = inside || &t->gameObject() == panel;
            EXPECT_TRUE(inside) << f->name() << " is outside the panel";
        }
        if (c.under) {
            GameObject* under = obj(c.under);
            ASSERT_NE(under, nullptr);
            EXPECT_NE(pressedAt(engine, *under), under) << "a press over " << c.under << " stays on the panel";
        }
        if (c.firstKey) {
            int money = prefs.getInt("Money", 0);
            key(c.key);
            frames(1);
            EXPECT_EQ(prefs.getInt("Money", 0), money) << "the key of " << c.firstKey << " bought nothing under the panel";
        }

        if (std::string(c.panel) == "PanelDeath") {
            key(SDLK_ESCAPE);
            frames(1);
            EXPECT_EQ(engine.scenes().activeSceneName(), "Menu") << "the death panel's back is its way to the hub";
            continue;
        }
        key(SDLK_ESCAPE);
        frames(1);
        // The panel may be gone with its closing: asked for by name, never read through the old pointer.
        EXPECT_EQ(engine.world().find(c.panel), nullptr) << "Escape closed the panel";
        EXPECT_EQ(engine.scenes().activeSceneName(), c.scene) << "and left the screen where it was";
    }
}

// "Сброс" asks first: "Нет" (focused, and Escape) keeps every key; "Да" does what the reset
// always did, as ChapterMap::Reset alone leaves the store.
TEST_F(PanelsTest, TheMapResetAsksFirstNoKeepsEveryKeyAndYesWipesAsTheResetDoes) {
    auto progress = [&] {
        prefs.deleteAll();
        prefs.setInt("Money", 400);
        prefs.setInt("Diamond", 7);
        prefs.setInt("LevelComplete", 5);
        prefs.setInt("Ticket", 3);
    };
    for (const char* map : {"Map", "Map1", "Map3"}) {
        SCOPED_TRACE(map);
        progress();
        loadScene(map);
        frames(2);
        obj("Levels")->getComponent<ChapterMap>()->Reset();
        frames(2);
        const std::vector<std::string> wiped = prefs.keys();

        progress();
        loadScene(map);
        frames(2);
        const std::vector<std::string> before = prefs.keys();
        while (focused() != "ResetButton") {
            std::string was = focused();
            key(SDLK_DOWN);
            if (focused() == was) key(SDLK_RIGHT);
            ASSERT_NE(focused(), was) << "the ring reaches the reset button by arrows";
        }
        key(SDLK_RETURN);
        ASSERT_TRUE(obj("ResetConfirm")->activeInHierarchy()) << "Enter on Сброс asks first";
        EXPECT_EQ(focused(), "ResetNoButton") << "Нет is focused";
        key(SDLK_RETURN);
        frames(2);
        EXPECT_FALSE(obj("ResetConfirm")->activeInHierarchy());
        EXPECT_EQ(prefs.keys(), before) << "Нет keeps every key";
        EXPECT_EQ(prefs.getInt("Money", 0), 400);
        EXPECT_EQ(focused(), "ResetButton") << "the focus is back on the button that asked";

        key(SDLK_RETURN);
        padButton(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(obj("ResetConfirm")->activeInHierarchy()) << "pad B is Нет";
        EXPECT_EQ(prefs.keys(), before);

        key(SDLK_RETURN);
        key(SDLK_LEFT);
        ASSERT_EQ(focused(), "ResetYesButton");
        key(SDLK_RETURN);
        frames(2);
        EXPECT_FALSE(obj("ResetConfirm")->activeInHierarchy());
        EXPECT_EQ(prefs.keys(), wiped) << "Да leaves the store as the reset always did";
        EXPECT_FALSE(prefs.hasKey("LevelComplete"));
    }
}

} // namespace triada::testing
