#pragma once

#include <string>

namespace triada {

class Engine;
struct AppOptions;

// The engine modules of a run: physics, input, UI, rendering, sound and animation.
void installGameModules(Engine& engine, const AppOptions& options);
// Writes the last drawn frame as a PNG.
bool saveGameScreenshot(Engine& engine, const std::string& path);
// The game's window waits for the display's vsync on every frame.
bool gameWindowHasVsync(Engine& engine);

} // namespace triada
