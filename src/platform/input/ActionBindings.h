#pragma once

#include "platform/input/InputBindings.h"

#include <string>
#include <vector>

namespace triada {

// The game actions a player can rebind: each is an on-screen button (by object name) pressed
// by its keys and pad buttons. Keys and pad buttons are kept as SDL codes; the first of each
// list is the one the settings screen shows and replaces.
class ActionBindings {
public:
    struct Action {
        std::string button; // the on-screen object the action presses
        std::string label;  // shown on the settings screen
        std::vector<int> keys;
        std::vector<int> pads;
        // Other objects the same controls press where the button is named otherwise (the
        // arena's "btnAttack" for "AttackButton"); the first the scene shows takes a press.
        std::vector<std::string> also = {};
        bool operator==(const Action&) const = default;
    };
    enum class Device { Keyboard, Gamepad };

    // Reads assets/input_bindings.json: "actions" (button, label and the "also" names, in screen
    // order) and the
    // "keys" and "gamepad" tables, whose file order sets which key comes first. A target missing
    // from "actions" becomes an action labelled with its button name.
    static ActionBindings fromFile(const std::string& path);
    static ActionBindings fromJsonText(const std::string& text, const std::string& file);

    const std::vector<Action>& actions() const { return actions_; }
    // The index of the action pressing `button`, or -1.
    int indexOf(const std::string& button) const;
    // The first action a control is bound to, or -1.
    int actionFor(Device d, int code) const;

    // Binds the control as the action's first one, in place of its first one. Every other
    // action that had the control takes over the replaced one (or loses the control when there
    // was none): a swap. Returns the index of the first such action, or -1.
    int bind(size_t action, Device d, int code);
    // Replaces every control of one device of the action (names as SDL spells them); throws
    // std::invalid_argument for an unknown name.
    void setControls(size_t action, Device d, const std::vector<std::string>& names);
    // Takes the control off every action but those listed (a file from before an action
    // existed gave its control to another).
    void releaseControl(Device d, int code, const std::vector<size_t>& keepOn);
    std::vector<std::string> controlNames(size_t action, Device d) const;

    // The key (or pad button) name as SDL spells it, for files.
    static std::string nameOf(Device d, int code);
    // The name shown to the player: the key's name, a pad button's short label ("A", "RB", "↑").
    static std::string shownName(Device d, int code);
    // -1 for a name SDL does not know.
    static int codeOf(Device d, const std::string& name);

    InputBindings toInputBindings() const;
    bool operator==(const ActionBindings&) const = default;

private:
    std::vector<Action> actions_;
};

} // namespace triada
