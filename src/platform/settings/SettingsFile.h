#pragma once

#include "platform/settings/GameSettings.h"

#include <string>

namespace triada {

// Reads and writes the settings file. Writing goes to a temporary file that then replaces the
// old one, so a crash mid-write leaves the old settings, never half a file.
class SettingsFile {
public:
    struct Loaded {
        GameSettings settings;
        std::string problem; // empty when the file was fine or absent
    };

    // The settings file that goes with a save store: "prefs.db" -> "prefs.settings.json".
    static std::string besideStore(const std::string& storePath);

    // A missing file gives the defaults quietly; a damaged one gives the defaults and says
    // what was wrong in `problem`.
    static Loaded load(const std::string& path);
    // False (with the reason in `error`) when the file cannot be written.
    static bool save(const std::string& path, const GameSettings& s, std::string& error);
};

} // namespace triada
