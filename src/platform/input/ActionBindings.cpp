/*
 * Turns the control-to-object table of the JSON file round into a list of actions that each hold
 * their own key and pad codes, which is the form a rebind edits. Loading fills that list, the
 * editing methods change codes in place, and toInputBindings() turns the result back into a table
 * from control to object names. Callers refer to actions by index; only loading adds entries, so
 * an index stays good through every edit. A code means nothing without its Device, since keys and
 * pad buttons share the same numbers.
 */
#include "platform/input/ActionBindings.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace triada {


ActionBindings ActionBindings::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input bindings");
    std::stringstream ss;
    ss << in.rdbuf();
    return fromJsonText(ss.str(), path);
}

ActionBindings ActionBindings::fromJsonText(const std::string& text, const std::string& file) {
    // The plain reader checks every section and name; this one keeps the file's order.
    InputBindings::fromJsonText(text, file);
    // nlohmann's plain json sorts object keys by name, which would lose which key was written
    // first.
    auto doc = nlohmann::ordered_json::parse(text);
    ActionBindings out;
    if (auto it = doc.find("actions"); it != doc.end()) {
        for (auto& a : *it) {
            if (!a.is_object() || !a.contains("button") || !a["button"].is_string())
                throw std::runtime_error(file + ": actions: each entry needs a \"button\" name");
            std::string button = a["button"].get<std::string>();
            Action action{button, a.value("label", button), {}, {}};
            if (auto also = a.find("also"); also != a.end()) {
                if (!also->is_array())
                    throw std::runtime_error(file + ": actions: \"" + button + "\": \"also\" must be a list of names");
                for (auto& n : *also) {
                    if (!n.is_string() || n.get<std::string>().empty())
                        throw std::runtime_error(file + ": actions: \"" + button + "\": \"also\" holds a name that is not a non-empty string");
                    action.also.push_back(n.get<std::string>());
                }
            }
            out.actions_.push_back(std::move(action));
        }
    }
    // Targets missing from "actions" are appended as they are met, so those from "keys" come
    // before those found only in "gamepad".
    for (Device d : {Device::Keyboard, Device::Gamepad}) {
        auto table = doc.find(d == Device::Keyboard ? "keys" : "gamepad");
        if (table == doc.end()) continue;
        for (auto& [control, target] : table->items()) {
            std::vector<std::string> buttons;
            // No type checks here: the reader called above has already thrown for anything but a
            // name or a list of names.
            if (target.is_array())
                for (auto& t : target) buttons.push_back(t.get<std::string>());
            else
                buttons.push_back(target.get<std::string>());
            for (const std::string& button : buttons) {
                int i = out.indexOf(button);
                if (i < 0) {
                    out.actions_.push_back({button, button, {}, {}});
                    i = static_cast<int>(out.actions_.size()) - 1;
                }
                // Taken only after the push_back above, which may move the actions and would leave
                // an earlier reference dangling.
                auto& list = d == Device::Keyboard ? out.actions_[i].keys : out.actions_[i].pads;
                list.push_back(codeOf(d, control));
            }
        }
    }
    return out;
}

// Compares the main button only, so a table target that appears just as an "also" name still
// becomes an action of its own.
int ActionBindings::indexOf(const std::string& button) const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].button == button) return static_cast<int>(i);
    return -1;
}

// For a shared control the action earliest in the list wins.
int ActionBindings::actionFor(Device d, int code) const {
    for (size_t i = 0; i < actions_.size(); ++i) {
        auto& list = d == Device::Keyboard ? actions_[i].keys : actions_[i].pads;
        if (std::find(list.begin(), list.end(), code) != list.end()) return static_cast<int>(i);
    }
    return -1;
}

// With keys [Space, W] on action 0 and [E] on action 1, binding E to action 0 gives [E, W] and
// [Space], and returns 1.
int ActionBindings::bind(size_t action, Device d, int code) {
    auto listOf = [d](Action& a) -> std::vector<int>& { return d == Device::Keyboard ? a.keys : a.pads; };
    // at() throws std::out_of_range for a bad index before anything has changed.
    std::vector<int>& mine = listOf(actions_.at(action));
    if (!mine.empty() && mine.front() == code) return -1;
    // Nothing is displaced here, so other actions sharing the control keep it: binding W on
    // [Space, W] gives [W, Space].
    if (auto at = std::find(mine.begin(), mine.end(), code); at != mine.end()) {
        // Already one of its own: move it to the front.
        mine.erase(at);
        mine.insert(mine.begin(), code);
        return -1;
    }
    // Read before the front is overwritten. -1 means there was no control; 0 is a real code (pad
    // button A), hence the later test for >= 0.
    int replaced = mine.empty() ? -1 : mine.front();
    if (mine.empty())
        mine.push_back(code);
    else
        mine.front() = code;
    // Every other action that had the control (a shared one has several) takes the replaced
    // control in its place.
    int first = -1;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (i == action) continue;
        std::vector<int>& theirs = listOf(actions_[i]);
        auto at = std::find(theirs.begin(), theirs.end(), code);
        if (at == theirs.end()) continue;
        if (first < 0) first = static_cast<int>(i);
        // An action that already has the replaced control just loses the new one, as putting it in
        // would list it twice: with Space replaced by E, [E, Space] becomes [Space].
        if (replaced >= 0 && std::find(theirs.begin(), theirs.end(), replaced) == theirs.end())
            *at = replaced;
        else
            theirs.erase(at);
    }
    return first;
}

void ActionBindings::setControls(size_t action, Device d, const std::vector<std::string>& names) {
    // Filled completely before the action is touched, so an unknown name leaves the old controls
    // as they were. An empty list of names clears them.
    std::vector<int> codes;
    for (const std::string& n : names) {
        int c = codeOf(d, n);
        if (c < 0)
            throw std::invalid_argument(std::string("unknown ") + (d == Device::Keyboard ? "key" : "gamepad button") +
                                        " name '" + n + "'");
        codes.push_back(c);
    }
    // Other actions keep their controls: a control may be shared by actions never shown
    // together, and the settings file lists every action.
    (d == Device::Keyboard ? actions_.at(action).keys : actions_.at(action).pads) = std::move(codes);
}

void ActionBindings::releaseControl(Device d, int code, const std::vector<size_t>& keepOn) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Being listed only spares an action; it does not give it the control.
        if (std::find(keepOn.begin(), keepOn.end(), i) != keepOn.end()) continue;
        std::erase(d == Device::Keyboard ? actions_[i].keys : actions_[i].pads, code);
    }
}

std::vector<std::string> ActionBindings::controlNames(size_t action, Device d) const {
    std::vector<std::string> out;
    for (int c : d == Device::Keyboard ? actions_.at(action).keys : actions_.at(action).pads)
        out.push_back(nameOf(d, c));
    return out;
}

std::string ActionBindings::nameOf(Device d, int code) {
    if (d == Device::Keyboard) return SDL_GetKeyName(code);
    // The triggers have no SDL button number, so they are named here before SDL is asked.
    if (code == InputBindings::kLeftTrigger) return "LeftTrigger";
    if (code == InputBindings::kRightTrigger) return "RightTrigger";
    const char* s = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
    std::string name = s ? s : "";
    // SDL's "dpup" becomes "Dpup". codeOf() lowers the case again, so the name reads back to the
    // same code.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string ActionBindings::shownName(Device d, int code) {
    static const std::pair<int, const char*> kPadLabels[] = {
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LS"},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RS"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "↑"},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "↓"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "←"},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "→"},
        {InputBindings::kLeftTrigger, "LT"},         {InputBindings::kRightTrigger, "RT"},
    };
    // The device must be tested first: 100 is the left trigger but also SDL's code for the D key,
    // which would otherwise show as "LT". Pad buttons without a label, such as A, fall through to
    // nameOf().
    if (d == Device::Gamepad)
        for (auto& [button, label] : kPadLabels)
            if (button == code) return label;
    return nameOf(d, code);
}

int ActionBindings::codeOf(Device d, const std::string& name) {
    if (d == Device::Keyboard) {
        SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
        // Gives an unknown key the same -1 that padCode() gives an unknown button, so callers need
        // one test for both devices.
        return k == SDLK_UNKNOWN ? -1 : k;
    }
    return InputBindings::padCode(name);
}

InputBindings ActionBindings::toInputBindings() const {
    InputBindings out;
    // Target order on a shared control follows the action list, each button ahead of its "also"
    // names. If action 0 has button P with "also" Q, action 1 has button R, and both use E, then E
    // gets [P, Q, R].
    for (const Action& a : actions_) {
        for (int k : a.keys) {
            out.bindKeyCode(k, a.button);
            for (const std::string& other : a.also) out.bindKeyCode(k, other);
        }
        for (int p : a.pads) {
            out.bindGamepadCode(p, a.button);
            for (const std::string& other : a.also) out.bindGamepadCode(p, other);
        }
    }
    return out;
}

} // namespace triada
