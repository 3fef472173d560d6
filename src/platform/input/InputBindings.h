#pragma once

#include <map>
#include <string>

namespace triada {

// Which on-screen element a keyboard key or a gamepad button presses. Keys use SDL key names
// ("Space", "J", "Escape"), buttons the gamepad names ("A", "B", "X", "Y", "Start", ...).
class InputBindings {
public:
    // Reads {"keys": {"Space": "JumpButton", ...}, "gamepad": {"A": "JumpButton", ...}};
    // throws std::runtime_error naming the file and the entry at fault.
    static InputBindings fromFile(const std::string& path);
    static InputBindings fromJsonText(const std::string& text, const std::string& file);

    // Throws std::invalid_argument for a name SDL does not know.
    void bindKey(const std::string& keyName, const std::string& objectName);
    void bindGamepadButton(const std::string& buttonName, const std::string& objectName);
    // The same by SDL key code / gamepad button number.
    void bindKeyCode(int keyCode, const std::string& objectName) { keys_[keyCode] = objectName; }
    void bindGamepadCode(int button, const std::string& objectName) { buttons_[button] = objectName; }

    // The object name for a key code / gamepad button, or null.
    const std::string* forKey(int keyCode) const;
    const std::string* forGamepadButton(int button) const;
    size_t size() const { return keys_.size() + buttons_.size(); }

private:
    std::map<int, std::string> keys_;
    std::map<int, std::string> buttons_;
};

} // namespace triada
