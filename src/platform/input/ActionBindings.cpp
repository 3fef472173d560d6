/*
 * Builds the list of rebindable actions from JSON, edits it and flattens it into the InputBindings
 * that presses are looked up in. Loading runs the text through the InputBindings reader for its
 * checks, then parses it again in file order to fill actions_. An action is addressed by its
 * position in that list, and bind and setControls change only the controls inside entries, so an
 * index stays good after either call. Codes and names are converted through codeOf and nameOf.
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

namespace {
// The unsigned char parameter matters: tolower is undefined for negative values, which plain char
// can give for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

ActionBindings ActionBindings::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input bindings");
    std::stringstream ss;
    ss << in.rdbuf();
    return fromJsonText(ss.str(), path);
}

// Listed actions come first in their own order, then unlisted targets are appended as the tables
// mention them. With "Space" before "J", both aimed at JumpButton, its keys become [Space, J] and
// Space is the one shown.
ActionBindings ActionBindings::fromJsonText(const std::string& text, const std::string& file) {
    // The plain reader checks every section and name; this one keeps the file's order.
    InputBindings::fromJsonText(text, file);
    // Plain nlohmann::json would sort the keys by name, losing the order that decides the first
    // control.
    auto doc = nlohmann::ordered_json::parse(text);
    ActionBindings out;
    if (auto it = doc.find("actions"); it != doc.end()) {
        for (auto& a : *it) {
            // The InputBindings reader skips "actions" entirely, so its entries are checked here.
            if (!a.is_object() || !a.contains("button") || !a["button"].is_string())
                throw std::runtime_error(file + ": actions: each entry needs a \"button\" name");
            std::string button = a["button"].get<std::string>();
            out.actions_.push_back({button, a.value("label", button), {}, {}});
        }
    }
    for (Device d : {Device::Keyboard, Device::Gamepad}) {
        auto table = doc.find(d == Device::Keyboard ? "keys" : "gamepad");
        if (table == doc.end()) continue;
        for (auto& [control, target] : table->items()) {
            // Needs no type check: the first reader has already thrown for a target that is not a
            // non-empty string, or for a control name SDL does not know.
            std::string button = target.get<std::string>();
            int i = out.indexOf(button);
            if (i < 0) {
                out.actions_.push_back({button, button, {}, {}});
                // An index is kept rather than a reference, since push_back may move the entries.
                i = static_cast<int>(out.actions_.size()) - 1;
            }
            auto& list = d == Device::Keyboard ? out.actions_[i].keys : out.actions_[i].pads;
            list.push_back(codeOf(d, control));
        }
    }
    return out;
}

int ActionBindings::indexOf(const std::string& button) const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].button == button) return static_cast<int>(i);
    return -1;
}

int ActionBindings::actionFor(Device d, int code) const {
    for (size_t i = 0; i < actions_.size(); ++i) {
        auto& list = d == Device::Keyboard ? actions_[i].keys : actions_[i].pads;
        if (std::find(list.begin(), list.end(), code) != list.end()) return static_cast<int>(i);
    }
    return -1;
}

// With Jump on [Space, J] and Fire on [K], binding K to Jump gives Jump [K, J] and Fire [Space],
// and returns Fire's index. Had Jump been empty, Fire would simply lose K. An action index out of
// range throws std::out_of_range before anything changes.
int ActionBindings::bind(size_t action, Device d, int code) {
    auto listOf = [d](Action& a) -> std::vector<int>& { return d == Device::Keyboard ? a.keys : a.pads; };
    std::vector<int>& mine = listOf(actions_.at(action));
    if (!mine.empty() && mine.front() == code) return -1;
    int other = actionFor(d, code);
    if (other == static_cast<int>(action)) {
        // Already one of its own: move it to the front.
        mine.erase(std::find(mine.begin(), mine.end(), code));
        mine.insert(mine.begin(), code);
        return -1;
    }
    // Read before the front is overwritten below; -1 stands for an action that had no control to
    // hand over.
    int replaced = mine.empty() ? -1 : mine.front();
    if (mine.empty())
        mine.push_back(code);
    else
        mine.front() = code;
    if (other < 0) return -1;
    // The other action takes the replaced control in place of the one it lost.
    std::vector<int>& theirs = listOf(actions_[other]);
    // Always found, because actionFor located the code in this list and only the other action's
    // list has changed since. Writing through it keeps the control's position among theirs.
    auto at = std::find(theirs.begin(), theirs.end(), code);
    if (replaced >= 0)
        *at = replaced;
    else
        theirs.erase(at);
    return other;
}

// Unlike bind, this is no swap: an action that loses a control gets nothing in return and may end
// up with none, though it stays in the list.
void ActionBindings::setControls(size_t action, Device d, const std::vector<std::string>& names) {
    // All names are resolved before any list is touched, so an unknown one throws with the
    // bindings unchanged.
    std::vector<int> codes;
    for (const std::string& n : names) {
        int c = codeOf(d, n);
        if (c < 0)
            throw std::invalid_argument(std::string("unknown ") + (d == Device::Keyboard ? "key" : "gamepad button") +
                                        " name '" + n + "'");
        codes.push_back(c);
    }
    // A control moved here leaves the action that had it.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (i == action) continue;
        auto& list = d == Device::Keyboard ? actions_[i].keys : actions_[i].pads;
        std::erase_if(list, [&](int c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); });
    }
    (d == Device::Keyboard ? actions_.at(action).keys : actions_.at(action).pads) = std::move(codes);
}

std::vector<std::string> ActionBindings::controlNames(size_t action, Device d) const {
    std::vector<std::string> out;
    for (int c : d == Device::Keyboard ? actions_.at(action).keys : actions_.at(action).pads)
        out.push_back(nameOf(d, c));
    return out;
}

// SDL returns null for an invalid pad button, which becomes an empty name here. Only the first
// letter is raised ("dpleft" gives "Dpleft"); codeOf lowers the whole name again, so the result
// reads back to the same button.
std::string ActionBindings::nameOf(Device d, int code) {
    if (d == Device::Keyboard) return SDL_GetKeyName(code);
    const char* s = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
    std::string name = s ? s : "";
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string ActionBindings::shownName(Device d, int code) {
    static const std::pair<int, const char*> kPadLabels[] = {
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LS"},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RS"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "↑"},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "↓"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "←"},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "→"},
    };
    // Key codes must not reach this table, as the two number ranges overlap: 9 is both Tab and the
    // left shoulder button. Pad buttons without an entry fall through to nameOf.
    if (d == Device::Gamepad)
        for (auto& [button, label] : kPadLabels)
            if (button == code) return label;
    return nameOf(d, code);
}

int ActionBindings::codeOf(Device d, const std::string& name) {
    if (d == Device::Keyboard) {
        SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
        // SDLK_UNKNOWN is 0, so it is turned into the -1 that callers test for on both devices.
        return k == SDLK_UNKNOWN ? -1 : k;
    }
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(lower(name).c_str());
    return b == SDL_CONTROLLER_BUTTON_INVALID ? -1 : b;
}

// Labels and the order of an action's controls are not carried over. The result holds one target
// per control, so if two actions shared one, the later action would win.
InputBindings ActionBindings::toInputBindings() const {
    InputBindings out;
    for (const Action& a : actions_) {
        for (int k : a.keys) out.bindKeyCode(k, a.button);
        for (int p : a.pads) out.bindGamepadCode(p, a.button);
    }
    return out;
}

} // namespace triada
