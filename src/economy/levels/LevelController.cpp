/*
 * Binds the shared level logic to the "LevelComplete" record, the "Map" scene and one static slot.
 */
#include "economy/levels/LevelController.h"

namespace triada {

const ChapterLevel LevelController::kChapter{"LevelController", "LevelComplete", "Map", "isEndGame1", "LoadMainMap"};
Ref<LevelController> LevelController::instance;

void LevelController::claimInstance() {
    if (!instance) instance = this;
}

} // namespace triada
