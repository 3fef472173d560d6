#pragma once

#include <optional>
#include <string>
#include <vector>

namespace triada {

// The command line of `triada`.
struct AppOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::string> scene;
    std::optional<int> buildIndex;
    std::optional<long> frames;     // headless default 600; windowed runs until closed
    std::optional<double> dt;       // fixed frame time; headless default 1/60, windowed real time
    std::optional<unsigned long long> seed;
    std::string inputScript;
    std::string dumpFile;
    std::string prefsFile;          // empty: TRIADA_PREFS, else the per-user data folder
    std::string settingsFile;       // empty: beside the save store; the runner fills it in
    std::string screenshotFile;
    std::vector<std::string> dumpFields; // "Type" or "Type.field"; empty dumps every field
    std::string assetsDir;          // empty: the build's assets folder
    bool fullscreen = false;
    std::string renderer = "auto"; // auto | gpu | software: --renderer, else $TRIADA_RENDERER
    bool realtime = false;          // headless frames paced to the wall clock (network play)
    std::string server;             // the room server, HOST:PORT; empty: settings
    std::optional<long> snapshotFrame; // headless: one more dump, after this frame, to snapshotFile
    std::string snapshotFile;
    bool version = false;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false; // --width or --height was given: it wins over the settings' size
    std::optional<double> maxFps; // windowed frames per second without vsync; 0 unpaced (default 60)

    // Throws std::invalid_argument naming the bad flag.
    static AppOptions parse(int argc, const char* const* argv);
    static std::string helpText();
};

} // namespace triada
