/*
 * Passes the registry to the chapter controller, the exit trigger and the checkpoint controller,
 * each of which describes itself.
 */
#include "economy/levels/LevelTypes.h"

#include "economy/levels/ChapterLevelController.h"
#include "economy/levels/CheckpointController.h"
#include "economy/levels/ExitTrigger.h"

namespace triada {

void registerLevelTypes(TypeRegistry& r) {
    ChapterLevelController::describe(r);
    ExitTrigger::describe(r);
    CheckpointController::describe(r);
}

} // namespace triada
