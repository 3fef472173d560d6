/*
 * Checks how controls are bound to actions, first on ActionBindings alone and then through the
 * running game. The early tests take a fresh set from the project's file, and most rebind a
 * control and compare lists of control names. The RebindTest cases use SettingsModule: listen
 * marks an action as waiting, a simulated press answers it, and the result must reach the
 * bindings, the stored settings and the InputModule. The last test loads the built scenes to see
 * that their buttons are covered.
 */
#include "platform/settings/SettingsFixture.h"

#include "platform/input/ActionBindings.h"
#include "platform/input/InputModule.h"
#include "heroes/controls/JoystickController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/OnScreenControl.h"

#include <set>

#include <SDL2/SDL.h>

namespace triada::testing {

namespace {
using Device = ActionBindings::Device;

ActionBindings projectBindings() {
    return ActionBindings::fromFile(TRIADA_TEST_ASSETS "/input_bindings.json");
}

std::vector<std::string> keysOf(const ActionBindings& b, const std::string& button) {
    return b.controlNames(b.indexOf(button), Device::Keyboard);
}
} // namespace

TEST(ActionBindingsTest, TheProjectFileGivesEveryActionItsLabelAndKeysInFileOrder) {
    ActionBindings b = projectBindings();
    ASSERT_GE(b.indexOf("JumpButton"), 0);
    EXPECT_EQ(b.actions()[b.indexOf("JumpButton")].label, "Прыжок");
    EXPECT_EQ(keysOf(b, "JumpButton"), (std::vector<std::string>{"Space", "W", "Up"}));
    EXPECT_EQ(b.controlNames(b.indexOf("PauseButton"), Device::Gamepad), (std::vector<std::string>{"B", "Start"}));
    EXPECT_EQ(*b.toInputBindings().forKey(SDLK_w), "JumpButton");
}

TEST(ActionBindingsTest, BindingAControlInUseSwapsItWithTheActionThatHadIt) {
    // The order of the expected lists matters, since a new control takes the first place. Jump
    // starts as Space, W, Up: binding J gives J, W, Up and hands Space to attack; binding the free
    // X simply drops Space; binding W, which jump already has, makes it trade places with Space.
    const struct {
        const char* action;
        Device device;
        const char* control;
        const char* other; // the action that gave the control up, "" for none
        std::vector<std::string> mine, theirs;
    } cases[] = {
        {"JumpButton", Device::Keyboard, "J", "AttackButton", {"J", "W", "Up"}, {"Space"}},
        {"JumpButton", Device::Keyboard, "X", "", {"X", "W", "Up"}, {}},
        {"JumpButton", Device::Keyboard, "W", "", {"W", "Space", "Up"}, {}},
        // Wave gives its left stick to jump for A.
        {"WaveButton", Device::Gamepad, "A", "JumpButton", {"A"}, {"Leftstick"}},
        // Escape is shared by the pause and the arena's way out: the tablet's T goes to both.
        {"TabletButton", Device::Keyboard, "Escape", "PauseButton", {"Escape"}, {"T"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.control);
        ActionBindings b = projectBindings();
        // The return value is the index of the action that gave the control up, or -1 when no
        // other action had it, which includes a control the action already held.
        int other = b.bind(b.indexOf(c.action), c.device, ActionBindings::codeOf(c.device, c.control));
        EXPECT_EQ(other, *c.other ? b.indexOf(c.other) : -1);
        EXPECT_EQ(b.controlNames(b.indexOf(c.action), c.device), c.mine);
        if (other >= 0) {
            EXPECT_EQ(b.controlNames(other, c.device), c.theirs);
        }
        EXPECT_EQ(b.actionFor(c.device, ActionBindings::codeOf(c.device, c.control)), b.indexOf(c.action))
            << "a bound control leaves every other action";
    }
}

// Actions never shown together share a pad button (Art's shield, Kira's speed); taking it for
// a third action hands the replaced button to both.
TEST(ActionBindingsTest, ASharedControlPressesTheShownTargetAndRebindingItSwapsWithEveryHolder) {
    ActionBindings b = projectBindings();
    int rb = ActionBindings::codeOf(Device::Gamepad, "RightShoulder");
    EXPECT_EQ(b.toInputBindings().targetsOf(true, rb), (std::vector<std::string>{"ShieldButton", "btnShield", "SpeedButton"}));
    EXPECT_EQ(b.toInputBindings().targetsOf(false, SDLK_j), (std::vector<std::string>{"AttackButton", "btnAttack"}))
        << "the arena's attack button answers the same key";
    b.bind(b.indexOf("JumpButton"), Device::Gamepad, rb);
    // The name goes in as RightShoulder and comes back as Rightshoulder, so the expected list uses
    // the spelling that controlNames writes. Jump's former A now belongs to both earlier holders.
    EXPECT_EQ(b.controlNames(b.indexOf("JumpButton"), Device::Gamepad), std::vector<std::string>{"Rightshoulder"});
    for (const char* holder : {"ShieldButton", "SpeedButton"})
        EXPECT_EQ(b.controlNames(b.indexOf(holder), Device::Gamepad), std::vector<std::string>{"A"}) << holder;
}

using RebindTest = SettingsFixture;

TEST_F(RebindTest, TheNextKeyBindsTheWaitingActionTheSwapIsShownAndResetBringsTheDefaultsBack) {
    const int jump = settings().bindings().indexOf("JumpButton");
    // listen has to come before the press: key sends the events and runs a frame, after which the
    // wait must be over and the swap in place.
    settings().listen(jump, Device::Keyboard);
    key(SDLK_j);
    EXPECT_FALSE(settings().listening());
    EXPECT_EQ(keysOf(settings().bindings(), "JumpButton").front(), "J");
    EXPECT_EQ(keysOf(settings().bindings(), "AttackButton"), (std::vector<std::string>{"Space"}));
    EXPECT_NE(settings().lastBindingNote().find("«Удар»"), std::string::npos) << settings().lastBindingNote();
    EXPECT_EQ(*engine.module<InputModule>()->bindings().forKey(SDLK_j), "JumpButton") << "applied at once";
    // The swap changes two actions, so the stored keys must include attack's new list and not just
    // jump's.
    EXPECT_EQ(settings().settings().keys.at("AttackButton"), (std::vector<std::string>{"Space"}));

    settings().listen(jump, Device::Keyboard);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(settings().listening()) << "Escape stops waiting";
    EXPECT_EQ(keysOf(settings().bindings(), "JumpButton").front(), "J") << "and binds nothing";

    // The K press leaves the wait open, so the Y that follows answers the same listen call.
    settings().listen(jump, Device::Gamepad);
    key(SDLK_k);
    EXPECT_TRUE(settings().listening()) << "a key does not answer a wait for a pad button";
    padButton(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(settings().bindings().controlNames(jump, Device::Gamepad).front(), "Y");

    settings().resetBindings();
    EXPECT_EQ(settings().bindings(), projectBindings());
    EXPECT_TRUE(settings().settings().keys.empty());
    EXPECT_EQ(*engine.module<InputModule>()->bindings().forKey(SDLK_SPACE), "JumpButton");
}

// Every button a level or the arena shows outside a panel (panels take the menu keys) has a
// key and a pad button; the joystick is the arrows and the d-pad.
TEST_F(RebindTest, EveryButtonOfEveryLevelAndArenaHasAKeyAndAPadButton) {
    // An action counts for its own button and for the names in also, so a button passes if some
    // action with at least one control of that kind names it.
    std::set<std::string> keyed, padded;
    for (const ActionBindings::Action& a : settings().bindings().actions()) {
        std::vector<std::string> names = a.also;
        names.push_back(a.button);
        for (const std::string& n : names) {
            if (!a.keys.empty()) keyed.insert(n);
            if (!a.pads.empty()) padded.insert(n);
        }
    }
    int scenes = 0;
    for (auto& [index, scene] : engine.scenes().buildOrder().entries()) {
        loadScene(scene);
        // The search takes in inactive objects, so a scene whose jump button starts hidden still
        // counts as played.
        if (!engine.world().findIncludingInactive("JumpButton")) continue; // not a played screen
        ++scenes;
        for (const auto& owned : engine.world().objects()) {
            GameObject& o = *owned;
            if (!o.getComponent<Button>() && !o.getComponent<OnScreenControl>()) continue;
            if (o.getComponent<JoystickController>()) continue;
            bool inPanel = false;
            // The walk starts at the object itself and climbs to the root, so a FocusScope at any
            // height leaves the button out.
            for (Transform* t = &o.transform(); t; t = t->parent())
                inPanel = inPanel || t->gameObject().getComponent<FocusScope>();
            if (inPanel) continue;
            EXPECT_TRUE(keyed.count(o.name())) << scene << ": " << o.name() << " has no key";
            EXPECT_TRUE(padded.count(o.name())) << scene << ": " << o.name() << " has no pad button";
        }
    }
    // Without a lower bound the test would pass with nothing checked if the scenes no longer had a
    // JumpButton.
    EXPECT_GE(scenes, 50) << "the 45 levels, the New Year courses and the arenas were seen";
}

} // namespace triada::testing
