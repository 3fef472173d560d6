#include "game/GameModules.h"

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"

namespace triada {

void installGameModules(Engine&, const AppOptions&) {}

bool saveGameScreenshot(Engine&, const std::string&) { return false; }

} // namespace triada
