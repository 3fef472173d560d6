/*
 * Changes settings while a level is loaded or about to load and checks what the player would see
 * and hear. Visibility is read from the render queue by sprite name, loudness from each
 * AudioSource's effective volume. Input events matter as much as the settings here, since the last
 * device used decides whether the touch controls show.
 */
#include "platform/settings/SettingsFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"

#include <SDL2/SDL.h>

namespace triada::testing {

namespace {
// Tells whether an item with this sprite was queued for drawing; a control that exists in the
// scene but is hidden gives false.
bool drawn(Engine& engine, const std::string& sprite) {
    for (const DrawItem& d : engine.module<RenderModule>()->queue().items())
        if (d.sprite == sprite) return true;
    return false;
}
} // namespace

using TouchControlsTest = SettingsFixture;

TEST_F(TouchControlsTest, EachModeShowsOrHidesTheJoystickAndButtonsOnKeysAndTouches) {
    const struct {
        TouchControlsMode mode;
        bool afterKey, afterTouch;
    } modes[] = {
        {TouchControlsMode::Always, true, true},
        {TouchControlsMode::AfterTouch, false, true},
        {TouchControlsMode::Never, false, false},
    };
    for (auto& m : modes) {
        SCOPED_TRACE(GameSettings::modeName(m.mode));
        settings().update([&](GameSettings& s) { s.touchControls = m.mode; });
        loadScene("Art 1");
        frames(1);
        key(SDLK_LEFT);
        EXPECT_EQ(drawn(engine, "Joystick"), m.afterKey);
        EXPECT_EQ(drawn(engine, "IconJump"), m.afterKey) << "the action buttons go with the joystick";
        EXPECT_TRUE(drawn(engine, "Pause")) << "the rest of the HUD stays";
        touch(0.5f, 0.5f);
        EXPECT_EQ(drawn(engine, "Joystick"), m.afterTouch);
        // Comes after the touch on purpose: in AfterTouch mode the joystick has just appeared and
        // must go again.
        padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        EXPECT_EQ(drawn(engine, "Joystick"), m.afterKey) << "a pad counts as keys";
    }
}

TEST_F(TouchControlsTest, AHiddenJumpButtonIsStillPressedByItsKey) {
    loadScene("Art 1");
    frames(5);
    key(SDLK_RIGHT);
    // Without this check the jump could pass with the button still on screen.
    ASSERT_FALSE(drawn(engine, "Joystick"));
    key(SDLK_SPACE);
    EXPECT_GT(obj("Art")->getComponent<Rigidbody2D>()->velocity().y, 1.0f);
}

TEST_F(TouchControlsTest, VolumesAndTheHitFlashApplyAtOnce) {
    loadScene("Art 1");
    frames(1);
    AudioSource* music = obj("Music")->getComponent<AudioSource>();
    AudioSource* heal = obj("AddHealth(Audio)")->getComponent<AudioSource>();
    ASSERT_TRUE(music && heal);
    // Taken before the update, as the base for the products below: a setting of 30 scales the
    // source's own volume by 0.3.
    const float musicOwn = music->getVolume(), healOwn = heal->getVolume();
    settings().update([](GameSettings& s) {
        s.musicVolume = 30;
        s.soundVolume = 50;
    });
    EXPECT_FLOAT_EQ(music->effectiveVolume(), musicOwn * 0.3f);
    EXPECT_FLOAT_EQ(heal->effectiveVolume(), healOwn * 0.5f);
    EXPECT_FLOAT_EQ(music->getVolume(), musicOwn) << "the scene's own volume is left alone";

    SpriteRenderer* hero = obj("Art")->getComponent<SpriteRenderer>();
    ASSERT_NE(hero, nullptr);
    hero->setMaterial(Material::load("Blink"));
    auto heroMaterial = [&] {
        for (const DrawItem& d : engine.module<RenderModule>()->queue().items())
            if (d.sprite == hero->sprite) return d.material;
        // Differs from the empty string expected at the end, so a hero missing from the queue
        // fails instead of passing as one without a material.
        return std::string("none");
    };
    frames(1);
    EXPECT_EQ(heroMaterial(), "Blink");
    // Blink stays set on the renderer; only the drawn item has to lose it.
    settings().update([](GameSettings& s) { s.hitFlash = false; });
    frames(1);
    EXPECT_EQ(heroMaterial(), "");
}

} // namespace triada::testing
