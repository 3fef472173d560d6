#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace triada {

// When the on-screen joystick and action buttons are drawn.
enum class TouchControlsMode { Always, AfterTouch, Never };

// The player's settings: kept in a file of their own beside the save store, never in the
// game's keys, so wiping the store keeps them.
struct GameSettings {
    int musicVolume = 100; // percent, 0..100
    int soundVolume = 100;
    bool fullscreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    TouchControlsMode touchControls = TouchControlsMode::AfterTouch;
    bool hitFlash = true;
    // Rebound actions only, by button name: the controls as SDL names them. An action that is
    // not here keeps the game's default controls.
    std::map<std::string, std::vector<std::string>> keys;
    std::map<std::string, std::vector<std::string>> pads;

    nlohmann::json toJson() const;
    // Throws std::runtime_error naming `file` and the field at fault; a field left out keeps
    // its default.
    static GameSettings fromJson(const nlohmann::json& j, const std::string& file);

    static const char* modeName(TouchControlsMode m);
    bool operator==(const GameSettings&) const = default;
};

} // namespace triada
