/*
 * Turns the command line and two environment variables into checked options. parse first walks the
 * arguments from left to right, using need to fetch a flag's value and number to convert it, then
 * lets the environment fill in what no flag gave, and checks most ranges and combinations at the
 * end. Flags can therefore come in any order, and a repeated one keeps its last value, except
 * --fields, which adds to the list. Bad input throws std::invalid_argument with a message ready to
 * print.
 */
#include "platform/app/AppOptions.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace triada {

namespace {
// The value after `flag`; the message names the flag, not whatever came before the end.
std::string need(int argc, const char* const* argv, int& i, const std::string& flag, const char* what = "a value") {
    // The index is the caller's loop variable: stepping it here keeps parse from reading the value
    // as the next option. Dashes in the value are not looked at, so "--frames -1" reaches the
    // range check and is reported as negative, not as missing.
    if (i + 1 >= argc) throw std::invalid_argument(flag + " needs " + what);
    return argv[++i];
}

// Converts the whole text or throws. Whatever goes wrong inside, including a value too large for
// the std conversion, leaves as one message that names the flag.
template <class T> T number(const std::string& flag, const std::string& v) {
    try {
        size_t used = 0;
        T out;
        if constexpr (std::is_same_v<T, double>)
            out = std::stod(v, &used);
        else if constexpr (std::is_same_v<T, unsigned long long>)
            out = std::stoull(v, &used);
        else
            out = static_cast<T>(std::stol(v, &used));
        // The std conversions stop at the first character they cannot use: "60fps" gives 60 with 2
        // of 5 characters used, and is refused. The exception thrown here is caught below and
        // replaced.
        if (used != v.size()) throw std::invalid_argument(v);
        // std::stoull reads "-1" as the largest number; std::stod reads "nan" and "inf".
        if (v.find('-') != std::string::npos && std::is_unsigned_v<T>) throw std::invalid_argument(v);
        // NaN would slip through a later check such as "below 0", because every ordering
        // comparison with it is false.
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(out)) throw std::invalid_argument(v);
        return out;
    } catch (const std::exception&) {
        throw std::invalid_argument(flag + ": '" + v + "' is not a number");
    }
}
} // namespace

// Starts at 1 because argv[0] is the program's name. An argument that matches no branch is an
// error, so a mistyped flag is never ignored.
AppOptions AppOptions::parse(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--version") o.version = true;
        else if (a == "--settings") o.settingsFile = need(argc, argv, i, a);
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--server") o.server = need(argc, argv, i, a);
        else if (a == "--snapshot") {
            // Takes two values, and each call to need moves on by one, so these statements must
            // stay in this order: "--snapshot 120 out.json" gives frame 120, then the file.
            o.snapshotFrame = number<long>(a, need(argc, argv, i, a, "a frame number and a file"));
            o.snapshotFile = need(argc, argv, i, a, "a file after the frame number");
        }
        else if (a == "--scene") o.scene = need(argc, argv, i, a);
        else if (a == "--build-index") o.buildIndex = number<int>(a, need(argc, argv, i, a));
        else if (a == "--frames") o.frames = number<long>(a, need(argc, argv, i, a));
        else if (a == "--max-fps") o.maxFps = number<double>(a, need(argc, argv, i, a));
        else if (a == "--dt") o.dt = number<double>(a, need(argc, argv, i, a));
        else if (a == "--seed") o.seed = number<unsigned long long>(a, need(argc, argv, i, a));
        else if (a == "--input") o.inputScript = need(argc, argv, i, a);
        else if (a == "--dump") o.dumpFile = need(argc, argv, i, a);
        else if (a == "--prefs") o.prefsFile = need(argc, argv, i, a);
        else if (a == "--screenshot") o.screenshotFile = need(argc, argv, i, a);
        else if (a == "--assets") o.assetsDir = need(argc, argv, i, a);
        else if (a == "--renderer") o.renderer = need(argc, argv, i, a);
        else if (a == "--width") o.width = number<int>(a, need(argc, argv, i, a)), o.sizeGiven = true;
        else if (a == "--height") o.height = number<int>(a, need(argc, argv, i, a)), o.sizeGiven = true;
        else if (a == "--fields") {
            // Splits at commas and drops empty pieces, so "A,,B.c" adds two entries.
            std::stringstream ss(need(argc, argv, i, a));
            for (std::string f; std::getline(ss, f, ',');)
                if (!f.empty()) o.dumpFields.push_back(f);
        } else
            throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    // The renderer starts as "auto" and is not an optional, so its value cannot tell whether the
    // flag was given. An explicit "--renderer auto" has to win over the environment, hence this
    // second look at the arguments.
    bool rendererGiven = false;
    for (int i = 1; i < argc; ++i) rendererGiven = rendererGiven || std::string(argv[i]) == "--renderer";
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TRIADA_RENDERER"); !rendererGiven && env && *env) o.renderer = env;
    // Done after flag and environment are merged, so a bad value from either is refused here.
    if (o.renderer != "auto" && o.renderer != "gpu" && o.renderer != "software")
        throw std::invalid_argument("--renderer (or TRIADA_RENDERER): '" + o.renderer +
                                    "' is not one of auto, gpu, software");
    // Tests whether the two were given, not their values, so "--build-index 0" also clashes with
    // --scene.
    if (o.scene && o.buildIndex) throw std::invalid_argument("give --scene or --build-index, not both");
    // Zero is refused, exactly 1 is allowed.
    if (o.dt && !(*o.dt > 0 && *o.dt <= 1)) throw std::invalid_argument("--dt must be in (0, 1] seconds");
    if (o.snapshotFrame && *o.snapshotFrame < 1) throw std::invalid_argument("--snapshot: frames count from 1");
    if (o.buildIndex && *o.buildIndex < 0) throw std::invalid_argument("--build-index must not be negative");
    // With an error code the query does not throw, and a path that does not exist gives false.
    // Only a folder is refused here; a missing file passes this check.
    std::error_code ec;
    if (!o.inputScript.empty() && std::filesystem::is_directory(o.inputScript, ec))
        throw std::invalid_argument("--input: " + o.inputScript + " is a folder, not an input script");
    // An explicit "--max-fps 0" counts as given, so the variable is not read. A bad variable is
    // reported under its own name.
    if (!o.maxFps)
        if (const char* env = std::getenv("TRIADA_MAX_FPS"); env && *env) o.maxFps = number<double>("TRIADA_MAX_FPS", env);
    // Zero stays allowed because it means no pacing.
    if (o.maxFps && *o.maxFps < 0) throw std::invalid_argument("--max-fps (or TRIADA_MAX_FPS) must not be negative");
    // The run uses a negative count to mean "until the window is closed", so one from the user
    // would turn a limit into an endless run. Zero is valid and plays no frames.
    if (o.frames && *o.frames < 0) throw std::invalid_argument("--frames must not be negative");
    // Needs no test for whether a size was given, as the defaults pass.
    if (o.width < 64 || o.height < 64) throw std::invalid_argument("--width/--height must be at least 64");
    return o;
}

// The text is printed as it stands, and its defaults and exit codes are written by hand. The 600
// frames and the frame time are set in the run code and the window size in AppOptions, so a change
// there must be repeated here, as must a new flag in parse.
std::string AppOptions::helpText() {
    return R"(triada — Триада, a 2D action platformer

Usage: triada [options]

Without options the game opens a window at the start scene (build index 0).

  --headless           run without a window or sound device, with a fixed frame time
  --scene NAME         start in the named scene instead of build index 0
  --build-index N      start in the scene at build index N
  --frames N           stop after N frames (headless default: 600)
  --dt SECONDS         fixed frame time (headless default 0.016667; a window otherwise
                       runs on real time)
  --seed N             seed of the game's random source (default: 1 headless, clock otherwise)
  --input FILE         scripted input for the run, one event per line:
                         <frame> down|up|click <object name>
                         <frame> axis <axis name> <value>
                         <frame> key|keydown|keyup <SDL key name: Space, Return, Up, X>
                         <frame> pad|paddown|padup <pad button: A, B, X, Y, Start, DPUp, LeftTrigger>
                       a press on a missing or inactive object is a warning
                       frames count from 1; '#' starts a comment
  --dump FILE          write the final state as JSON: scene, buildIndex, frames, objects, prefs
  --fields LIST        comma-separated Type or Type.field to put in the dump (default: all)
  --prefs FILE         save store to use (default: $TRIADA_PREFS, else the per-user data folder)
  --settings FILE      the player's settings (default: beside the save store, prefs.settings.json)
  --screenshot FILE    write the last frame as a PNG (headless runs draw offscreen)
  --assets DIR         folder with scenes, templates and the build order
  --width N, --height N  window or offscreen size in pixels (default 1280x720)
  --fullscreen         start in fullscreen (F11 toggles)
  --max-fps N          a window without vsync sleeps between frames to N a second
                       (default 60, $TRIADA_MAX_FPS; 0 draws as fast as it can)
  --renderer WHICH     auto (default), gpu or software; auto draws with SDL's software
                       renderer when the GPU driver is a software rasteriser (llvmpipe)
                       or missing. $TRIADA_RENDERER sets it when the flag is not given
  --server HOST:PORT   the arena's room server (default: $TRIADA_SERVER, else "server" in
                       assets/net.json, else 127.0.0.1:5055; a window starts a local one there
                       when none answers)
  --realtime           pace a headless run to the wall clock, one --dt per frame (network play)
  --snapshot N FILE    headless: also write the dump (as --dump, same --fields) after frame N
  --version            print the version and stop
  --help               show this text

Exit status: 0 fine, 1 failure during the run, 2 bad command line or data, 3 save store in
use by another game, 4 progress not saved (the store could not be opened or written).
)";
}

} // namespace triada
