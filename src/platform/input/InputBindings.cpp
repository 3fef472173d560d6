/*
 * Keeps two maps, one for keys and one for pad buttons, from an SDL code to an ordered list of
 * object names. The JSON reader checks the document, resolves each control name to its code and
 * files the targets through the bind methods, which all end in add(). Reading throws at the first
 * fault, so a caller gets complete bindings or none. Lookups go by code through targetsOf(), and
 * the two single-name lookups return the front of its list.
 */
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

namespace {
// A binding's target: one object name or a list of them.
std::vector<std::string> targetNames(const nlohmann::json& target, const std::string& where) {
    auto bad = [&] { return std::runtime_error(where + ": expected the name of an on-screen object or a list of them"); };
    std::vector<std::string> out;
    if (target.is_string()) {
        out.push_back(target.get<std::string>());
    } else if (target.is_array() && !target.empty()) {
        // An empty list does not get here; it is refused below like a wrong type.
        for (auto& t : target) {
            if (!t.is_string()) throw bad();
            out.push_back(t.get<std::string>());
        }
    } else {
        throw bad();
    }
    for (const std::string& n : out)
        if (n.empty()) throw bad();
    return out;
}
} // namespace

int InputBindings::padCode(const std::string& name) {
    // SDL spells gamepad buttons in lower case ("a", "start", "dpleft").
    std::string lower = name;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold. "LeftTrigger" becomes "lefttrigger" and gives 100.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "lefttrigger") return kLeftTrigger;
    if (lower == "righttrigger") return kRightTrigger;
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(lower.c_str());
    return b == SDL_CONTROLLER_BUTTON_INVALID ? -1 : b;
}

void InputBindings::add(std::vector<std::string>& list, const std::string& name) {
    // A repeated name keeps its first place, so binding it again cannot change which target comes
    // first.
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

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
        // Both kinds of failure leave as std::runtime_error with the file name in front, so
        // callers catch one type.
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
        // Skipped without a look at its contents; ActionBindings::fromJsonText() checks those.
        if (section == "actions") continue; // names and labels for the settings screen
        bool pad = section == "gamepad";
        if (!pad && section != "keys")
            throw std::runtime_error(file + ": unknown section \"" + section + "\" (keys, gamepad or actions)");
        if (!table.is_object()) throw std::runtime_error(file + ": \"" + section + "\" must be an object");
        // Spellings that differ only in case share one code, so pad entries "A" and "a" add their
        // targets to the same list.
        for (auto& [control, target] : table.items()) {
            std::string where = file + ": " + section + " \"" + control + "\"";
            for (const std::string& name : targetNames(target, where)) {
                // The bind methods know only the bad name; the rethrow adds the file, section and
                // control.
                try {
                    if (pad)
                        out.bindGamepadButton(control, name);
                    else
                        out.bindKey(control, name);
                } catch (const std::invalid_argument& e) {
                    throw std::runtime_error(where + ": " + e.what());
                }
            }
        }
    }
    return out;
}

void InputBindings::bindKey(const std::string& keyName, const std::string& objectName) {
    SDL_Keycode k = SDL_GetKeyFromName(keyName.c_str());
    if (k == SDLK_UNKNOWN) throw std::invalid_argument("unknown key name '" + keyName + "'");
    // The map entry is made on first use, after the name has passed, so an unknown key leaves no
    // empty entry for size() to count.
    add(keys_[k], objectName);
}

void InputBindings::bindGamepadButton(const std::string& buttonName, const std::string& objectName) {
    int b = padCode(buttonName);
    if (b < 0) throw std::invalid_argument("unknown gamepad button '" + buttonName + "'");
    add(buttons_[b], objectName);
}

const std::vector<std::string>& InputBindings::targetsOf(bool gamepad, int code) const {
    // Static, so the reference returned for an unbound control outlives the call.
    static const std::vector<std::string> none;
    const auto& table = gamepad ? buttons_ : keys_;
    // find() rather than [], which would add an entry and cannot be used on a const map.
    auto it = table.find(code);
    return it == table.end() ? none : it->second;
}

const std::string* InputBindings::forKey(int keyCode) const {
    const auto& t = targetsOf(false, keyCode);
    // The pointer leads into the stored list, so it holds only until that key gains a target or
    // the bindings are replaced.
    return t.empty() ? nullptr : &t.front();
}

const std::string* InputBindings::forGamepadButton(int button) const {
    // Trigger codes 100 and 101 are looked up here like any other button.
    const auto& t = targetsOf(true, button);
    return t.empty() ? nullptr : &t.front();
}

} // namespace triada
