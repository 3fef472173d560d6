#include "E2eRun.h"

#include <fstream>

namespace triada::e2e {

namespace {
float heroY(const nlohmann::json& dump) {
    const nlohmann::json* o = object(dump, "Art");
    return o ? (*o)["position"][1].get<float>() : -1000.0f;
}

std::string text(const nlohmann::json& dump, const std::string& name) {
    return component(dump, name, "Text").value("text", "");
}
} // namespace

using SettingsByKeyboard = E2eRun;

// From "(1)" with the keyboard alone: the settings screen, music down to 30 %, jump rebound to
// X, back, Art 1 through the hub and the map, and a jump on X there. A restart keeps both, and
// so does wiping the store from the map.
TEST_F(SettingsByKeyboard, MusicAndJumpKeyChangedInTheMenusHoldInTheLevelAndAfterARestart) {
    nlohmann::json before = play("a", "--scene '(1)' --frames 129", "settings_keyboard.txt");
    ASSERT_EQ(before["scene"], "Art 1") << "Enter on the hub, the map button and level 1 leads into the level";
    nlohmann::json after = play("b", "--scene '(1)' --frames 140", "settings_keyboard.txt");
    EXPECT_GT(heroY(after), heroY(before) + 0.5f) << "X jumps";

    // The map's reset deletes every game key; the settings are not among them.
    nlohmann::json reset = play("a", "--scene Map --frames 4", "map_reset.txt");
    EXPECT_LT(reset["prefs"].size(), before["prefs"].size()) << "the store was wiped";
    nlohmann::json settings = play("a", "--scene '(1)' --frames 10", "settings_open.txt");
    EXPECT_EQ(text(settings, "MusicValue"), "30 %");
    EXPECT_EQ(text(settings, "Key0 Label"), "X");
    EXPECT_EQ(text(settings, "Action0"), "Прыжок");

    nlohmann::json spaceOnly = play("a", "--scene 'Art 1' --frames 40", "jump_space_then_x.txt");
    nlohmann::json withX = play("a", "--scene 'Art 1' --frames 55", "jump_space_then_x.txt");
    EXPECT_NEAR(heroY(spaceOnly), heroY(play("c", "--scene 'Art 1' --frames 29")), 0.05f)
        << "Space no longer jumps once X took its place";
    EXPECT_GT(heroY(withX), heroY(spaceOnly) + 0.5f) << "after a restart X still jumps";
}

// The game itself, driven by a script of pad and key events: the pad's left trigger and the P
// key each buy a potion in the level, as the "Купить" button does.
TEST_F(SettingsByKeyboard, ThePadTriggerAndAKeyBuyPotionsInALevel) {
    storeInt("a", "Money", 20);
    nlohmann::json after = play("a", "--scene 'Art 1' --frames 12", "potion_keys.txt");
    EXPECT_EQ(storedInt(after, "countHealth"), 2);
    EXPECT_EQ(storedInt(after, "Money"), 10);
}

} // namespace triada::e2e
