#include "platform/settings/SettingsFixture.h"

#include "heroes/art/ArtScript.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>
#include <set>

namespace triada::testing {

namespace {

// One control of each device for every step of the run.
struct Control {
    int key;
    int pad; // a pad button, or one of InputBindings' trigger codes
};
struct Controls {
    Control right, press, talk, next, buy, drink, shop, back, jump;
};
const Controls kControls{
    {SDLK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {SDLK_RETURN, SDL_CONTROLLER_BUTTON_A},
    {SDLK_e, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {SDLK_RETURN, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {SDLK_p, InputBindings::kLeftTrigger},
    {SDLK_h, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {SDLK_b, SDL_CONTROLLER_BUTTON_BACK},
    {SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_B},
    {SDLK_SPACE, SDL_CONTROLLER_BUTTON_A},
};

} // namespace

// The game played with the keyboard alone, or the pad alone: no finger, no pointer and no
// scripted press on an object, only the events a keyboard or a pad sends.
class PlayByKeys : public SettingsFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool pad() const { return GetParam(); }

    void send(const Control& c, bool down) {
        SDL_Event e{};
        if (!pad()) {
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = c.key;
        } else if (c.pad == InputBindings::kLeftTrigger) {
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            e.caxis.value = down ? 32767 : 0;
        } else {
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = static_cast<Uint8>(c.pad);
        }
        sendToSinks(e);
    }
    // A tap: down and up before the next frame, as a quick finger on a key does.
    void tap(const Control& c) {
        send(c, true);
        send(c, false);
        frames(1);
    }
    bool shown(const char* name) {
        GameObject* o = engine.world().find(name);
        if (!o) return false;
        UiRect r = o->getComponent<RectTransform>()->screenRect();
        Vec2 s = engine.module<UiModule>()->screenSize();
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= s.x && r.y + r.height <= s.y;
    }
    ArtScript& art() { return *obj("Art")->getComponent<ArtScript>(); }
    float artX() { return obj("Art")->transform().position().x; }
    // Holds "right" until `done`, at most `limit` frames; true when it came.
    template <class F> bool runRightUntil(F done, int limit) {
        send(kControls.right, true);
        bool ok = false;
        for (int i = 0; i < limit && !(ok = done()); ++i) frames(1);
        send(kControls.right, false);
        frames(1);
        return ok;
    }
};

// The hero choice, the Art hub, the map, level 1; a talk with the old man through every line;
// a potion bought and drunk; the level shop opened and closed; the run to the exit.
TEST_P(PlayByKeys, FromTheHeroChoiceThroughArtsFirstLevelToItsExit) {
    prefs.setInt("Money", 50);
    loadScene("(1)");
    frames(2);
    ASSERT_EQ(focused(), "ArtButton");
    tap(kControls.press);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Menu");
    ASSERT_EQ(focused(), "MapButton");
    tap(kControls.press);
    frames(1);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Map");
    ASSERT_EQ(focused(), "Level 1");
    tap(kControls.press);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Art 1");

    // The old man: walk up until the prompt shows, talk, and read every line to the end.
    ASSERT_TRUE(runRightUntil([&] { return shown("DialoguePrompt"); }, 300)) << "the talk prompt came up";
    tap(kControls.talk);
    frames(40);
    ASSERT_TRUE(shown("ContinueButton")) << "the dialogue box is open";
    std::set<std::string> lines;
    for (int i = 0; i < 12 && shown("ContinueButton"); ++i) {
        frames(90); // the line types out
        lines.insert(obj("DialogueText")->getComponent<Text>()->text);
        tap(kControls.next);
        frames(40);
    }
    EXPECT_EQ(lines.size(), 5u) << "every line of the old man's talk was shown";
    EXPECT_FALSE(shown("ContinueButton")) << "the box closed after the last line";

    // A potion for 5 coins, then drunk after a hit.
    const int potions = prefs.getInt("countHealth", 0);
    tap(kControls.buy);
    frames(1);
    EXPECT_EQ(prefs.getInt("countHealth", 0), potions + 1);
    EXPECT_EQ(prefs.getInt("Money", 0), 45);
    const int before = art().health;
    engine.types().find("ArtScript")->method("TakeDamage")->call(art(), 40);
    frames(1);
    ASSERT_LT(art().health, before);
    tap(kControls.drink);
    frames(1);
    EXPECT_EQ(prefs.getInt("countHealth", 0), potions) << "the potion was drunk";

    // The level shop, and out of it with back.
    tap(kControls.shop);
    ASSERT_TRUE(obj("PanelShop")->activeInHierarchy()) << "the level shop opened";
    EXPECT_EQ(focused(), "Btnshop") << "its first button has the focus";
    tap(kControls.back);
    EXPECT_FALSE(obj("PanelShop")->activeInHierarchy()) << "back closed it";

    // To the exit: over the pit with a jump.
    EXPECT_TRUE(runRightUntil([&] { return artX() > 28.8f; }, 1000));
    send(kControls.right, true);
    tap(kControls.jump);
    for (int i = 0; i < 900 && prefs.getInt("LevelComplete", -1) != 1; ++i) frames(1);
    send(kControls.right, false);
    ASSERT_EQ(prefs.getInt("LevelComplete", -1), 1) << "the exit was reached";
    EXPECT_FALSE(art().death);
    frames(160);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Map") << "and the map followed";
}

INSTANTIATE_TEST_SUITE_P(KeyboardOrPad, PlayByKeys, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Pad" : "Keyboard"; });

} // namespace triada::testing
