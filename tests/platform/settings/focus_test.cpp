/*
 * Sends synthetic key, pad, touch and app events into a running engine, then reads back the
 * focused button, the ring in the render queue and the active scene. Scenes run for real between
 * the events, so a test is one continuous session: each step starts from the focus, panel and time
 * scale the previous one left, and reordering steps changes what the later ones mean. ASSERT
 * guards the states that the next press depends on.
 */
#include "platform/settings/SettingsFixture.h"

#include "heroes/art/ArtScript.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>

namespace triada::testing {

namespace {
// The focus ring is drawn above everything else.
bool ringDrawn(Engine& engine) {
    // Both conditions are needed: a world-space item on a high layer is not the ring, nor is a
    // screen-space item below layer 1048576 (1 << 20). An empty queue gives false.
    for (const DrawItem& d : engine.module<RenderModule>()->queue().items())
        if (d.screenSpace && d.layer >= (1 << 20)) return true;
    return false;
}
} // namespace

using FocusTest = SettingsFixture;

TEST_F(FocusTest, ArrowsWalkTheHeroChoiceByItsLayoutAndEnterPressesTheFocusedButton) {
    loadScene("(1)");
    frames(1);
    EXPECT_EQ(focused(), "ArtButton") << "the screen opens on its main button";
    EXPECT_TRUE(ringDrawn(engine));
    // Rows run in order, each from the focus the row before left. The second Right from FillButton
    // finds nothing further and stays, as does Up from ArtButton. Down then Up is no round trip:
    // FillButton goes down to SettingsButton, which goes up to KiraButton. The last row must end
    // on SettingsButton, because the Enter after the loop presses it.
    const struct {
        int key;
        const char* focus;
    } steps[] = {
        {SDLK_RIGHT, "KiraButton"},   {SDLK_RIGHT, "FillButton"}, {SDLK_RIGHT, "FillButton"},
        {SDLK_DOWN, "SettingsButton"}, {SDLK_UP, "KiraButton"},   {SDLK_LEFT, "ArtButton"},
        {SDLK_UP, "ArtButton"},        {SDLK_DOWN, "SettingsButton"},
    };
    for (auto& s : steps) {
        key(s.key);
        EXPECT_EQ(focused(), s.focus) << SDL_GetKeyName(s.key);
    }

    key(SDLK_RETURN);
    ASSERT_NE(engine.world().find("Settings"), nullptr) << "Enter pressed the settings button";
    EXPECT_EQ(focused(), "MusicDownButton") << "the settings screen opens on its first button";
    // Looks at all the candidates, not just the focused one: a covered button left in the list
    // could still be reached by a later arrow.
    for (GameObject* b : navigator().buttons())
        EXPECT_NE(b->name(), "ArtButton") << "the hub under the screen takes no focus";
    // MusicDownButton has the focus, so one Enter takes one step of ten off the default 100.
    key(SDLK_RETURN);
    EXPECT_EQ(settings().settings().musicVolume, 90);

    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(engine.world().find("Settings"), nullptr) << "Escape closed the screen";
    EXPECT_EQ(engine.scenes().activeSceneName(), "(1)");
    EXPECT_EQ(focused(), "SettingsButton") << "the focus comes back to the button that opened the screen";

    // The same way back as the arrows took in the table: SettingsButton, up to KiraButton, left to
    // ArtButton.
    padButton(SDL_CONTROLLER_BUTTON_DPAD_UP);
    padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(focused(), "ArtButton");
    padButton(SDL_CONTROLLER_BUTTON_A);
    frames(2); // the missions panel shows for the hub's first frame
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu") << "pad A pressed the Art button";
    EXPECT_EQ(focused(), "MapButton");
    padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "BackButton");
    padButton(SDL_CONTROLLER_BUTTON_A);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "(1)") << "the hub's back button leads to the hero choice";
    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "(1)") << "the hero choice has no back";
    // No arrow is pressed first, so reaching Menu also shows that ArtButton still has the focus
    // after the hub and the ignored Escape.
    key(SDLK_RETURN);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Menu");
    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "(1)") << "Escape is the hub's back button";

    // The ring follows the device used last: a touch removes it and the next key brings it back.
    touch(0.1f, 0.1f);
    EXPECT_FALSE(ringDrawn(engine)) << "the ring goes with a touch";
    key(SDLK_UP);
    EXPECT_TRUE(ringDrawn(engine));
}

TEST_F(FocusTest, ThePausePanelKeepsTheFocusAndOpensTheSettingsOverThePausedLevel) {
    loadScene("Art 1");
    frames(2);
    EXPECT_FALSE(navigator().active()) << "a level being played keeps the arrows and Space for the hero";
    EXPECT_FALSE(ringDrawn(engine));
    key(SDLK_RIGHT); // keys in use hide the on-screen controls: the level is still being played
    EXPECT_FALSE(navigator().active());
    EXPECT_FALSE(ringDrawn(engine));

    key(SDLK_ESCAPE);
    ASSERT_TRUE(obj("PanelPause")->activeInHierarchy());
    // The level's clock stands still from here on, yet the arrows and Enter below must keep
    // working, so menu input cannot depend on scaled time.
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(focused(), "ResumeButton");
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "PauseSettingsButton");
    key(SDLK_RETURN);
    ASSERT_NE(engine.world().find("Settings"), nullptr);
    EXPECT_EQ(focused(), "MusicDownButton");

    // Escape closes the topmost screen only. If it also reached the pause panel beneath, the level
    // would resume and the time scale would be 1.
    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(engine.world().find("Settings"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Art 1") << "back where it was opened";
    EXPECT_TRUE(obj("PanelPause")->activeInHierarchy());
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "still paused";
    EXPECT_EQ(focused(), "PauseSettingsButton") << "back on the button that opened the settings";

    padButton(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(obj("PanelPause")->activeInHierarchy()) << "pad B is back: it resumes";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(FocusTest, GoingToTheBackgroundPausesARunningLevelOnly) {
    loadScene("Art 1");
    frames(2);
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    sendToSinks(away);
    frames(1);
    EXPECT_TRUE(obj("PanelPause")->activeInHierarchy());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    // The panel opened by the background event is left the same way as one opened by hand.
    key(SDLK_ESCAPE);
    ASSERT_EQ(engine.time().timeScale(), 1.0f) << "resumed";
    // Time stopped with no pause panel up is what tells a lost level from a running one, so the
    // same event must now do nothing.
    engine.time().setTimeScale(0); // as a lost level is left
    sendToSinks(away);
    frames(1);
    EXPECT_FALSE(obj("PanelPause")->activeInHierarchy()) << "a lost level is not paused over its death panel";
}

// A tap of the attack key shorter than a frame (down and up before the frame runs) still
// swings, as a tap of jump always jumped.
TEST_F(FocusTest, ATapShorterThanAFrameStillSwings) {
    loadScene("Art 1");
    frames(30);
    ArtScript& art = *obj("Art")->getComponent<ArtScript>();
    // Checked first, so that the false after the key can only come from the swing.
    ASSERT_TRUE(art.attackReady());
    key(SDLK_j);
    EXPECT_FALSE(art.attackReady()) << "the swing started";
}

// Over an advert there is no focus ring, and Escape closes the advert, not the map beneath.
TEST_F(FocusTest, AnAdvertTakesEscapeAndShowsNoRing) {
    auto& ads = *engine.module<LocalAdNetwork>();
    AdNetworkSettings quick;
    quick.loadDelay = 0.02f;
    ads.configure(quick);
    loadScene("Map");
    frames(2);
    key(SDLK_DOWN); // the keyboard is in use: the ring shows
    ASSERT_TRUE(ringDrawn(engine));
    // Bounded, so an advert that never loads fails the assertion below instead of hanging the run.
    for (int i = 0; i < 200 && !ads.isRewardedLoaded(); ++i) frames(1);
    ASSERT_TRUE(ads.isRewardedLoaded());
    // Clicked directly rather than touched: a touch removes the ring by itself and would hide
    // whether the advert does.
    engine.module<UiModule>()->click(*obj("AdvertButton"));
    frames(1);
    ASSERT_TRUE(ads.showing().has_value());
    EXPECT_FALSE(ringDrawn(engine)) << "no ring over the advert";
    key(SDLK_RETURN);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Map") << "Enter pressed nothing under the advert";
    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_FALSE(ads.showing().has_value()) << "Escape closed the advert";
    EXPECT_EQ(engine.scenes().activeSceneName(), "Map") << "and only the advert";
    EXPECT_TRUE(ringDrawn(engine));
}

// Back from a screen opened from another (a shop from the hub, the hub from the hero choice),
// the focus is on the button that opened it.
TEST_F(FocusTest, BackOnAScreenTheFocusIsOnTheButtonThatLeftIt) {
    loadScene("(1)");
    frames(1);
    // Moves off ArtButton, where this screen opens, so that finding KiraButton after the return
    // proves the focus was remembered and not merely reset.
    key(SDLK_RIGHT);
    ASSERT_EQ(focused(), "KiraButton");
    key(SDLK_RETURN);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Menu(1)");
    key(SDLK_ESCAPE);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "(1)");
    EXPECT_EQ(focused(), "KiraButton");

    loadScene("Menu");
    frames(2);
    key(SDLK_RIGHT);
    // Climbs until the shop button is reached, six presses at most. It is not the hub's opening
    // focus, MapButton, so the check after the return is a real one.
    for (int i = 0; i < 6 && focused() != "Economy 1"; ++i) key(SDLK_UP);
    ASSERT_EQ(focused(), "Economy 1") << "the shop button";
    key(SDLK_RETURN);
    frames(2);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Shop");
    key(SDLK_ESCAPE);
    frames(3);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_EQ(focused(), "Economy 1");
}

} // namespace triada::testing
