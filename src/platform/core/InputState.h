#pragma once

#include <map>
#include <string>
#include <string_view>

namespace triada {

// What the player is pressing this frame, as game code sees it. The input module fills it
// from keyboard and gamepad; headless input scripts set axis values outright.
class InputState {
public:
    // The axes the devices fill and the game reads.
    static constexpr std::string_view kAxes[] = {"Horizontal"};
    static bool knownAxis(std::string_view name) {
        for (std::string_view a : kAxes)
            if (a == name) return true;
        return false;
    }

    // -1..1; 0 for an axis nobody set.
    float axis(std::string_view name) const;
    void setAxis(const std::string& name, float value) { axes_[name] = value; }
    // A scripted value wins over devices until cleared.
    void overrideAxis(const std::string& name, float value) { overrides_[name] = value; }
    void clearOverride(const std::string& name) { overrides_.erase(name); }

private:
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> overrides_;
};

} // namespace triada
