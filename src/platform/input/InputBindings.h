#pragma once

#include <map>
#include <string>
#include <vector>

namespace triada {

// Which on-screen element a keyboard key or a gamepad button presses. Keys use SDL key names
// ("Space", "J", "Escape"), buttons the gamepad names ("A", "B", "X", "Y", "Start", ...) and
// the two triggers ("LeftTrigger", "RightTrigger"). A control may press one of several
// elements that are never shown together (Art's shield and Kira's speed on one pad button):
// a press goes to the first of them the scene shows.
class InputBindings {
public:
    // Pad triggers are axes to SDL; here they count as two more buttons after SDL's.
    static constexpr int kLeftTrigger = 100;
    static constexpr int kRightTrigger = 101;
    // A gamepad button or trigger by name, any case; -1 when unknown.
    static int padCode(const std::string& name);

    // Reads {"keys": {"Space": "JumpButton", "E": ["DialoguePrompt", "ContinueButton"]},
    // "gamepad": {"A": "JumpButton", ...}};
    // throws std::runtime_error naming the file and the entry at fault.
    static InputBindings fromFile(const std::string& path);
    static InputBindings fromJsonText(const std::string& text, const std::string& file);

    // Throws std::invalid_argument for a name SDL does not know.
    void bindKey(const std::string& keyName, const std::string& objectName);
    void bindGamepadButton(const std::string& buttonName, const std::string& objectName);
    // The same by SDL key code / gamepad button number.
    // A second binding of the same control adds a target after the first.
    void bindKeyCode(int keyCode, const std::string& objectName) { add(keys_[keyCode], objectName); }
    void bindGamepadCode(int button, const std::string& objectName) { add(buttons_[button], objectName); }

    // The first object name for a key code / gamepad button, or null.
    const std::string* forKey(int keyCode) const;
    const std::string* forGamepadButton(int button) const;
    // Every object name, in order; empty when unbound.
    const std::vector<std::string>& targetsOf(bool gamepad, int code) const;
    size_t size() const { return keys_.size() + buttons_.size(); }

private:
    static void add(std::vector<std::string>& list, const std::string& name);
    std::map<int, std::vector<std::string>> keys_;
    std::map<int, std::vector<std::string>> buttons_;
};

} // namespace triada
