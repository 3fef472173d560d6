#include "economy/levels/ChapterLevelController.h"

#include "platform/core/SceneManager.h"
#include "world/LevelDoneCard.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void ChapterLevelController::start() {
    claimInstance();
    sceneIndex_ = scenes().activeBuildIndex();
    levelComplete_ = prefs().getInt(chapter_.recordKey, 0);
}

void ChapterLevelController::complete() {
    // Replaying an earlier level never lowers the record; the start value stays as read.
    if (levelComplete_ < sceneIndex_) prefs().setInt(chapter_.recordKey, sceneIndex_);
    invoke(&ChapterLevelController::returnToMap, kReturnDelay);
    LevelDoneCard::show(engine());
}

void ChapterLevelController::returnToMap() { scenes().loadScene(chapter_.mapScene); }

void ChapterLevelController::NextLevel() { scenes().loadScene(sceneIndex_ + 1); }

} // namespace triada
