#pragma once

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"

#include <string>

namespace triada {

// The whole game without a window, as tests, benchmarks and fuzzers drive it: every game type,
// an in-memory store, the layers, build order and scenes of `assets`, and the engine modules of a
// headless run (`options` adds to them, e.g. a room server or the offscreen renderer).
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& assets, AppOptions options = {});

    // Every game type, registered once for the whole process.
    static TypeRegistry& types();

    MemoryPreferencesStore prefs;
    Engine engine;
    SceneLoader loader;
};

} // namespace triada
