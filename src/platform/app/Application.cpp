#include "platform/app/Application.h"

#include "platform/app/FramePacer.h"
#include "platform/app/BrowserLoop.h"
#include "platform/app/ScriptedInput.h"
#include "platform/app/StoreNotice.h"
#include "platform/app/SdlEventSink.h"
#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreLockedError.h"
#include "platform/scene_io/SceneLoader.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#ifndef TRIADA_INSTALLED_ASSETS
// Relative to the folder of the executable; assetsPath joins the two. This and the two defaults
// below apply only when the build does not define its own.
#define TRIADA_INSTALLED_ASSETS "../share/triada/assets"
#endif

#ifndef TRIADA_VERSION
#define TRIADA_VERSION "0"
#endif

#ifndef TRIADA_DEFAULT_ASSETS
#define TRIADA_DEFAULT_ASSETS "assets"
#endif

namespace triada {

namespace {
constexpr int kExitNotSaved = 4;

// TRIADA_PREFS wins unless it is unset or empty. Otherwise the file goes into SDL's per-user
// folder, whose path already ends in a separator, or into the working directory when SDL can give
// none.
std::string defaultPrefsPath() {
    if (const char* env = std::getenv("TRIADA_PREFS"); env && *env) return env;
    char* base = SDL_GetPrefPath("Triada", "Triada");
    std::string path = base ? std::string(base) + "prefs.db" : std::string("triada-prefs.db");
    SDL_free(base);
    return path;
}

// The command line, then TRIADA_ASSETS, then an installed game's share/triada/assets beside
// its bin folder, then the source tree the build came from.
std::string assetsPath(const AppOptions& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    if (const char* env = std::getenv("TRIADA_ASSETS"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed = std::filesystem::path(base) / TRIADA_INSTALLED_ASSETS;
        SDL_free(base);
        std::error_code ec;
        // The build order file is the sign that a real assets folder is there. With the error_code
        // an unreadable path counts as absent instead of throwing, and the search falls through to
        // the built-in default. Normalising folds the "..": /opt/triada/bin/../share becomes
        // /opt/triada/share.
        if (std::filesystem::is_regular_file(installed / "build_order.json", ec)) return installed.lexically_normal().string();
    }
    return TRIADA_DEFAULT_ASSETS;
}

// Seconds on the steady clock, which does not jump when the system time is set. Its origin is
// arbitrary, so only differences between two calls mean anything as a time.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Pumps window events; false once the player closed the window.
bool pumpEvents(Engine& engine) {
    SDL_Event e;
    // A quit request does not end the loop: the queue is drained first, and the sinks see every
    // event, the quit included.
    bool running = true;
    auto sinks = engine.modulesOf<SdlEventSink>();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        bool away = e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND ||
                    (e.type == SDL_WINDOWEVENT &&
                     (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED));
        // Paused by the system or out of focus: what was played is on disk before anything else.
        if (away) engine.prefs().commitNow();
        for (SdlEventSink* s : sinks) s->handleEvent(e);
    }
    return running;
}

std::string millis(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f ms", seconds * 1000.0);
    return buf;
}

// Start-up and scene entry times in the log, so that a slow start or a hitch on entering a
// level shows without a profiler: the first frame after start, and for every scene load the
// frame that loaded it and the scene's first frame.
class FrameTimes {
public:
    explicit FrameTimes(double started) : started_(started) {}
    // Call once after each frame, with times from now(). A load that shows on a later frame makes
    // that frame the loading frame: it is kept out of the averages and its time is logged one
    // frame later, together with the scene's first.
    void frameDone(Engine& engine, double frameStart, double frameEnd) {
        uint64_t loads = engine.scenes().loadsDone();
        if (frames_++ == 0)
            Log::info("first frame of '" + engine.scenes().activeSceneName() + "' done " +
                      millis(frameEnd - started_) + " after start");
        // Handled before the test for a new load, so that a scene which loads another in its first
        // frame still gets its own entry before the state is set up again.
        if (entering_) {
            Log::info("scene '" + engine.scenes().activeSceneName() + "' entered: loading frame " +
                      millis(loadFrame_) + ", its first frame " + millis(frameEnd - frameStart));
            entering_ = false;
        }
        // The first frame is left out: its time has already been logged, and a load counted by
        // then was not caused by a frame.
        if (loads != loads_ && frames_ > 1) {
            entering_ = true;
            loadFrame_ = frameEnd - frameStart;
            steady_ = 0;
            steadyTime_ = 0;
            slowest_ = 0;
        } else if (++steady_ > kSettle) {
            steadyTime_ += frameEnd - frameStart;
        } else {
            // Textures of a new scene may be made over its first frames: the worst of them counts.
            slowest_ = std::max(slowest_, frameEnd - frameStart);
            if (steady_ == kSettle && loads_ > 0)
                Log::info("slowest of the first " + std::to_string(kSettle) + " frames of '" +
                          engine.scenes().activeSceneName() + "': " + millis(slowest_));
        }
        loads_ = loads;
    }
    // The mean frame of the scene last entered, once its first frames have passed.
    void report() const {
        if (steady_ > kSettle)
            Log::info("mean frame " + millis(steadyTime_ / double(steady_ - kSettle)) + " over " +
                      std::to_string(steady_ - kSettle) + " frames");
    }

private:
    double started_;
    static constexpr long kSettle = 30;
    long frames_ = 0;
    long steady_ = 0;
    double steadyTime_ = 0;
    uint64_t loads_ = 0;
    bool entering_ = false;
    double loadFrame_ = 0;
    double slowest_ = 0;
};

// One frame in a window: the events, the engine's step and its timing. The desktop loop repeats
// it; in the browser the page's animation frames call it. False once the player closed the window.
bool windowFrame(Engine& engine, FrameTimes& times, double& last, const std::optional<double>& fixedDt) {
    if (!pumpEvents(engine)) return false;
    double t = now();
    // A long stall (a dragged window, a debugger) must not turn into one huge step.
    double dt = std::min(t - last, 0.1);
    last = t;
    engine.frame(fixedDt.value_or(dt));
    times.frameDone(engine, t, now());
    return true;
}

int run(const AppOptions& opt, const AppHooks& hooks, double started) {
    if (!opt.headless || !opt.screenshotFile.empty()) {
        Uint32 flags = opt.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
        if (SDL_Init(flags) != 0) {
            std::fprintf(stderr, "triada: cannot start SDL: %s\n", SDL_GetError());
            return 1;
        }
    }
    std::string assets = assetsPath(opt);
    std::string prefsPath = opt.prefsFile.empty() ? defaultPrefsPath() : opt.prefsFile;

    std::unique_ptr<SqlitePreferencesStore> store;
    // A store that cannot be opened does not stop the game, but nothing of the run is saved:
    // the player is told in the window, and the run ends with kExitNotSaved.
    auto unsaved = std::make_unique<MemoryPreferencesStore>();
    PrefsDatabase::Cause openCause = PrefsDatabase::Cause::Other;
    std::string openFailure;
    try {
        store = SqlitePreferencesStore::open(prefsPath);
    } catch (const StoreLockedError& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        return 3;
    } catch (const PrefsDatabase::WriteFailed& e) {
        openFailure = e.what();
        openCause = e.cause;
    } catch (const std::runtime_error& e) {
        openFailure = e.what();
    }
    if (!openFailure.empty())
        std::fprintf(stderr, "triada: %s; playing on, but nothing of this game will be saved\n", openFailure.c_str());

    // On the heap: in a browser the frames run after this call has been left (BrowserLoop).
    auto typesKept = std::make_unique<TypeRegistry>();
    TypeRegistry& types = *typesKept;
    types.add<Transform>("Transform");
    if (hooks.registerTypes) hooks.registerTypes(types);
    for (const std::string& unknown : unknownDumpFields(types, opt.dumpFields))
        Log::warning("--fields " + unknown + "; the dump leaves it out");

    auto engineKept = std::make_unique<Engine>(types, store ? static_cast<PreferencesStore&>(*store) : *unsaved);
    Engine& engine = *engineKept;
    engine.random().seed(opt.seed ? *opt.seed : (opt.headless ? 1ull : static_cast<unsigned long long>(now() * 1e6)));
    auto loaderKept = std::make_unique<SceneLoader>(engine, assets);
    SceneLoader& loader = *loaderKept;
    try {
        SceneLoader::readLayers(engine, assets);
        engine.scenes().setBuildOrder(SceneLoader::readBuildOrder(assets));
    } catch (const SceneDataError& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        return 2;
    }
    engine.scenes().setSource([&loader](Engine&, const std::string& name) { loader.load(name); });
    if (hooks.installModules) {
        AppOptions resolved = opt;
        resolved.assetsDir = assets;
        resolved.prefsFile = prefsPath;
        hooks.installModules(engine, resolved);
    }
    if (!opt.inputScript.empty()) engine.addModule(std::make_unique<ScriptedInput>(ScriptedInput::fromFile(opt.inputScript)));
    engine.addModule(std::make_unique<StoreNotice>([opened = store.get(), openCause](double seconds) {
        return StoreNotice::messageFor(opened, openCause, seconds);
    }));

    const std::string* start = nullptr;
    std::string named;
    if (opt.scene) {
        named = *opt.scene;
        start = &named;
    } else {
        start = engine.scenes().buildOrder().nameAt(opt.buildIndex.value_or(0));
        if (!start) {
            std::fprintf(stderr, "triada: no scene at build index %d\n", opt.buildIndex.value_or(0));
            return 2;
        }
    }
    engine.scenes().loadNow(*start);

    long frames = opt.frames.value_or(opt.headless ? 600 : -1);
    if (opt.headless) {
        double dt = opt.dt.value_or(1.0 / 60.0);
        double begin = now();
        for (long i = 0; i < frames; ++i) {
            engine.frame(dt);
            if (opt.snapshotFrame && *opt.snapshotFrame == i + 1) {
                std::ofstream snap(opt.snapshotFile);
                snap << dumpState(engine, opt.dumpFields).dump(2) << "\n";
            }
            // Networked runs keep the frame rate of a real client, so their timers match others'.
            if (opt.realtime)
                if (double ahead = begin + (i + 1) * dt - now(); ahead > 0)
                    std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
        }
    } else {
        FrameTimes times(started);
        double last = now();
#ifdef __EMSCRIPTEN__
        if (!store) return kExitNotSaved; // the page keeps its saves in the store's file
        // The browser owns the loop: this call hands it the frame and does not return, and what
        // the frames use stays alive for the page's life.
        typesKept.release();
        engineKept.release();
        loaderKept.release();
        BrowserLoop::run(engine, *store.release(), [&engine, times, last, dt = opt.dt]() mutable {
            return windowFrame(engine, times, last, dt);
        });
#endif
        const bool vsync = hooks.vsync && hooks.vsync(engine);
        FramePacer pacer(vsync ? 0.0 : opt.maxFps.value_or(FramePacer::kDefaultRate));
        Log::info(vsync ? std::string("frames paced by the display's vsync")
                  : pacer.paced() ? "frames paced to " + std::to_string(static_cast<int>(1.0 / pacer.period() + 0.5)) +
                                        " a second (no vsync)"
                                  : std::string("frames not paced"));
        for (long i = 0; frames < 0 || i < frames; ++i) {
            if (!windowFrame(engine, times, last, opt.dt)) break;
            pacer.waitForNextFrame();
        }
        times.report();
    }

    int code = 0;
    if (!opt.screenshotFile.empty()) {
        if (!hooks.screenshot || !hooks.screenshot(engine, opt.screenshotFile)) {
            std::fprintf(stderr, "triada: could not write the screenshot %s\n", opt.screenshotFile.c_str());
            code = 1;
        }
    }
    if (!opt.dumpFile.empty()) {
        std::ofstream out(opt.dumpFile);
        out << dumpState(engine, opt.dumpFields).dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "triada: cannot write the dump %s\n", opt.dumpFile.c_str());
            code = 1;
        }
    }
    if (store) store->close();
    if (!openFailure.empty() || (store && store->lostChanges())) {
        std::fprintf(stderr, "triada: progress of this game was not saved: %s\n",
                     (store ? store->lastWriteError() : openFailure).c_str());
        if (code == 0) code = kExitNotSaved;
    }
    return code;
}
} // namespace

int runApplication(int argc, const char* const* argv, const AppHooks& hooks) {
    // Taken before anything else, so the logged time to the first frame includes argument parsing
    // and all of the set-up.
    double started = now();
    AppOptions opt;
    try {
        opt = AppOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        return 2;
    }
    if (opt.help) {
        std::cout << AppOptions::helpText();
        return 0;
    }
    if (opt.version) {
        std::cout << "triada " << TRIADA_VERSION << "\n";
        return 0;
    }
    // The two scene errors are caught ahead of std::exception so that bad data yields 2 and not
    // the general 1. Codes returned by run itself, such as 3 for a locked store, pass through
    // unchanged.
    int code = 1;
    try {
        code = run(opt, hooks, started);
    } catch (const SceneDataError& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        code = 2;
    } catch (const UnknownSceneError& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        code = 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "triada: %s\n", e.what());
        code = 1;
    }
    // Reached after an early return from run as well as after an exception caught above. By then
    // the engine and its modules, which are locals of run, have been destroyed.
    SDL_Quit();
    return code;
}

} // namespace triada
