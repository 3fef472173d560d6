#pragma once

#include "platform/app/AppOptions.h"

#include <functional>
#include <string>

namespace triada {

class Engine;
class TypeRegistry;

// What the game plugs into the generic runner.
struct AppHooks {
    std::function<void(TypeRegistry&)> registerTypes;
    // Adds the engine modules of a run (physics, input, UI, rendering, sound, animation).
    std::function<void(Engine&, const AppOptions&)> installModules;
    // Writes the last drawn frame as a PNG; false when nothing could be drawn.
    std::function<bool(Engine&, const std::string&)> screenshot;
    // True when the window's renderer waits for vsync, so frames need no other pacing.
    std::function<bool(Engine&)> vsync;
};

// Runs `triada` with its command line; returns the process exit code
// (0 fine, 1 failure during the run, 2 bad command line or data, 3 store in use, 4 progress
// not saved: the store could not be opened or written).
int runApplication(int argc, const char* const* argv, const AppHooks& hooks);

} // namespace triada
