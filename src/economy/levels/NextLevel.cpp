/*
 * Resolves the exit's controller at each contact, null when none is live.
 */
#include "economy/levels/NextLevel.h"

#include "economy/levels/LevelController.h"

namespace triada {

ChapterLevelController* NextLevel::controller() const { return LevelController::instance.tryGet(); }

} // namespace triada
