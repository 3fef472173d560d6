#include "platform/core/JsonText.h"
#include "platform/input/InputBindings.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace triada {

InputBindings InputBindings::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input bindings");
    std::stringstream ss;
    ss << in.rdbuf();
    return fromJsonText(ss.str(), path);
}

InputBindings InputBindings::fromJsonText(const std::string& text, const std::string& file) {
    nlohmann::json doc;
    try {
        doc = JsonText::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file + ": not valid JSON: " + e.what());
    } catch (const JsonText::TooDeep& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
    if (!doc.is_object())
        throw std::runtime_error(file + ": expected an object with \"keys\" and \"gamepad\"");
    InputBindings out;
    for (auto& [section, table] : doc.items()) {
        if (section == "actions") continue; // names and labels for the settings screen
        bool pad = section == "gamepad";
        if (!pad && section != "keys")
            throw std::runtime_error(file + ": unknown section \"" + section + "\" (keys, gamepad or actions)");
        if (!table.is_object()) throw std::runtime_error(file + ": \"" + section + "\" must be an object");
        for (auto& [control, target] : table.items()) {
            std::string where = file + ": " + section + " \"" + control + "\"";
            if (!target.is_string() || target.get<std::string>().empty())
                throw std::runtime_error(where + ": expected the name of an on-screen object");
            try {
                if (pad)
                    out.bindGamepadButton(control, target.get<std::string>());
                else
                    out.bindKey(control, target.get<std::string>());
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(where + ": " + e.what());
            }
        }
    }
    return out;
}

void InputBindings::bindKey(const std::string& keyName, const std::string& objectName) {
    SDL_Keycode k = SDL_GetKeyFromName(keyName.c_str());
    if (k == SDLK_UNKNOWN) throw std::invalid_argument("unknown key name '" + keyName + "'");
    keys_[k] = objectName;
}

void InputBindings::bindGamepadButton(const std::string& buttonName, const std::string& objectName) {
    // SDL spells gamepad buttons in lower case ("a", "start", "dpleft").
    std::string lower = buttonName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(lower.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID)
        throw std::invalid_argument("unknown gamepad button '" + buttonName + "'");
    buttons_[b] = objectName;
}

const std::string* InputBindings::forKey(int keyCode) const {
    auto it = keys_.find(keyCode);
    return it == keys_.end() ? nullptr : &it->second;
}

const std::string* InputBindings::forGamepadButton(int button) const {
    auto it = buttons_.find(button);
    return it == buttons_.end() ? nullptr : &it->second;
}

} // namespace triada
