/*
 * Gathers the level types' registrations into one call.
 */
#include "economy/levels/LevelTypes.h"

#include "economy/levels/CheckpointController.h"
#include "economy/levels/LC1.h"
#include "economy/levels/LC3.h"
#include "economy/levels/LevelController.h"
#include "economy/levels/NextLevel.h"
#include "economy/levels/NextLvL1.h"
#include "economy/levels/NextLvL3.h"

namespace triada {

// Each type is registered by its own describe, so a new controller or exit class needs its own
// line here.
void registerLevelTypes(TypeRegistry& r) {
    LevelController::describe(r);
    LC1::describe(r);
    LC3::describe(r);
    NextLevel::describe(r);
    NextLvL1::describe(r);
    NextLvL3::describe(r);
    CheckpointController::describe(r);
}

} // namespace triada
