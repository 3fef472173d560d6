/*
 * Turns the settings into JSON and back, checking values on the way in. fromJson starts from a
 * default GameSettings and hands its members by reference to a Reader, which overwrites those the
 * JSON names and throws at the first bad one, so a half-read result is never returned. Touch modes
 * go through one table in both directions.
 */
#include "platform/settings/GameSettings.h"

#include "platform/core/JsonText.h"
#include <stdexcept>

namespace triada {

namespace {
// The spellings used in the file, read by Reader::mode and written by modeName. Changing one makes
// files saved with the old word fail to load.
const std::pair<const char*, TouchControlsMode> kModes[] = {
    {"always", TouchControlsMode::Always},
    {"afterTouch", TouchControlsMode::AfterTouch},
    {"never", TouchControlsMode::Never},
};

class Reader {
public:
    // Both arguments are kept by reference, so they have to outlive the Reader.
    Reader(const nlohmann::json& j, const std::string& file) : j_(j), file_(file) {}

    std::runtime_error fault(const std::string& field, const std::string& why) const {
        return std::runtime_error(file_ + ": settings field '" + field + "': " + why);
    }
    void integer(const char* name, int& out, int lo, int hi) const {
        // This test has to come first: operator[] on a const json needs the key to exist.
        if (!j_.contains(name)) return;
        const auto& v = j_[name];
        // The range is tested as long long, so a number too big for int is refused instead of
        // being cut down. 50.0 is refused as well, because it parses as floating point.
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
            throw fault(name, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                  ", got " + JsonText::summary(v));
        out = v.get<int>();
    }
    void flag(const char* name, bool& out) const {
        if (!j_.contains(name)) return;
        if (!j_[name].is_boolean()) throw fault(name, "expected true or false, got " + JsonText::summary(j_[name]));
        out = j_[name].get<bool>();
    }
    void mode(const char* name, TouchControlsMode& out) const {
        if (!j_.contains(name)) return;
        const auto& v = j_[name];
        for (auto& [n, m] : kModes)
            if (v.is_string() && v.get<std::string>() == n) {
                out = m;
                return;
            }
        // Reached by an unknown word and by a value that is not a string; the match is
        // case-sensitive.
        throw fault(name, "expected always, afterTouch or never, got " + JsonText::summary(v));
    }
    void controls(const char* name, std::map<std::string, std::vector<std::string>>& out) const {
        if (!j_.contains(name)) return;
        const auto& table = j_[name];
        if (!table.is_object()) throw fault(name, "expected an object of button names");
        for (auto& [button, list] : table.items()) {
            if (!list.is_array()) throw fault(std::string(name) + "." + button, "expected a list of names");
            std::vector<std::string> names;
            for (auto& n : list) {
                if (!n.is_string() || n.get<std::string>().empty())
                    throw fault(std::string(name) + "." + button, "expected control names, got " + JsonText::summary(n));
                names.push_back(n.get<std::string>());
            }
            // An empty list is accepted and stored: the action is then listed with no controls.
            out[button] = std::move(names);
        }
    }

private:
    const nlohmann::json& j_;
    const std::string& file_;
};
} // namespace

const char* GameSettings::modeName(TouchControlsMode m) {
    for (auto& [n, v] : kModes)
        if (v == m) return n;
    // Only a value outside the enum gets here; the word returned is one that Reader::mode can read
    // back.
    return "afterTouch";
}

nlohmann::json GameSettings::toJson() const {
    return {{"musicVolume", musicVolume}, {"soundVolume", soundVolume},   {"fullscreen", fullscreen},
            {"windowWidth", windowWidth}, {"windowHeight", windowHeight}, {"touchControls", modeName(touchControls)},
            {"hitFlash", hitFlash},         {"keys", keys},
            {"pads", pads}};
}

GameSettings GameSettings::fromJson(const nlohmann::json& j, const std::string& file) {
    if (!j.is_object()) throw std::runtime_error(file + ": settings must be a JSON object");
    GameSettings s;
    Reader r(j, file);
    r.integer("musicVolume", s.musicVolume, 0, 100);
    r.integer("soundVolume", s.soundVolume, 0, 100);
    r.flag("fullscreen", s.fullscreen);
    r.integer("windowWidth", s.windowWidth, 320, 16384);
    r.integer("windowHeight", s.windowHeight, 240, 16384);
    r.mode("touchControls", s.touchControls);
    r.flag("hitFlash", s.hitFlash);
    r.controls("keys", s.keys);
    r.controls("pads", s.pads);
    return s;
}

} // namespace triada
