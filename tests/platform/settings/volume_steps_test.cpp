/*
 * Presses the volume buttons of the settings screen opened over a paused level, and compares both
 * the stored setting and the text shown beside it. Each VolumeCase row becomes a test of its own,
 * with a starting volume, a number of presses and the volume expected at the end.
 */
#include "platform/settings/SettingsFixture.h"

#include "platform/core/PointerDispatch.h"
#include "platform/ui/Text.h"

#include <SDL2/SDL.h>

namespace triada::testing {

namespace {

// A volume button pressed again and again from a starting volume: it moves in steps of ten and
// stops at 0 % and 100 %, in the setting and on the screen.
struct VolumeCase {
    const char* button;
    const char* valueText;
    // A pointer to member, so one test body can set and read either the music or the sound volume.
    int GameSettings::*volume;
    int from;
    int presses;
    int expected;
};

// Starts off the tens check that the last step is cut short: 95 + 10 stops at 100 and 5 - 10 at 0.
// Rows with presses to spare, such as 80 pressed up five times, check that it stays at the limit.
const VolumeCase kVolumeCases[] = {
    {"MusicUpButton", "MusicValue", &GameSettings::musicVolume, 70, 2, 90},
    {"MusicUpButton", "MusicValue", &GameSettings::musicVolume, 95, 1, 100},
    {"MusicUpButton", "MusicValue", &GameSettings::musicVolume, 80, 5, 100},
    {"MusicDownButton", "MusicValue", &GameSettings::musicVolume, 20, 5, 0},
    {"MusicDownButton", "MusicValue", &GameSettings::musicVolume, 5, 1, 0},
    {"SoundUpButton", "SoundValue", &GameSettings::soundVolume, 90, 4, 100},
    {"SoundDownButton", "SoundValue", &GameSettings::soundVolume, 10, 3, 0},
};

} // namespace

class VolumeSteps : public SettingsFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeSteps, StopAtZeroAndAHundredPercent) {
    const VolumeCase& c = GetParam();
    settings().update([&](GameSettings& s) { s.*c.volume = c.from; });
    loadScene("Art 1");
    frames(2);
    // Escape opens the pause panel, Down moves to its settings button and Enter presses it.
    key(SDLK_ESCAPE);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    ASSERT_NE(engine.world().find("Settings"), nullptr) << "the settings screen is open";
    GameObject* button = engine.world().find(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    for (int i = 0; i < c.presses; ++i) {
        PointerEvent ev;
        dispatchPointer(*button, PointerPhase::Down, ev);
        dispatchPointer(*button, PointerPhase::Up, ev);
        dispatchPointer(*button, PointerPhase::Click, ev);
        frames(1);
    }
    EXPECT_EQ(settings().settings().*c.volume, c.expected);
    EXPECT_EQ(engine.world().find(c.valueText)->getComponent<Text>()->text, std::to_string(c.expected) + " %");
}

INSTANTIATE_TEST_SUITE_P(Buttons, VolumeSteps, ::testing::ValuesIn(kVolumeCases),
                         [](const ::testing::TestParamInfo<VolumeCase>& i) {
                             // Button, start and presses together keep the names unique, as
                             // GoogleTest requires: MusicUpButton alone appears in three rows. The
                             // first row becomes MusicUpButtonFrom70Times2.
                             return std::string(i.param.button) + "From" + std::to_string(i.param.from) + "Times" +
                                    std::to_string(i.param.presses);
                         });

} // namespace triada::testing
