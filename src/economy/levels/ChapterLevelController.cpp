/*
 * Ends a level for any of the three chapters. start claims the chapter's slot and reads the scene
 * index and the record, and complete relies on both before it arms the return to the map. The
 * ChapterLevel row supplies the store key, the map and the operation names.
 */
#include "economy/levels/ChapterLevelController.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "savedata/SavedProgress.h"
#include "world/LevelDoneCard.h"

#include <array>
#include <functional>

namespace triada {

namespace K = save_keys;
// The extern declaration in the header gives these constants external linkage, which a
// namespace-scope const would otherwise lack.
const ChapterLevel kArtLevels{0, "LevelController", K::kArtChapterRecord, "Map", "isEndGame1", "LoadMainMap"};
const ChapterLevel kKiraLevels{1, "LC1", K::kKiraChapterRecord, "Map1", "isEndGamee", "LoadMainMap1"};
const ChapterLevel kFillLevels{2, "LC3", K::kFillChapterRecord, "Map3", "isEndGamee3", "LoadMainMap3"};

Ref<ChapterLevelController>& ChapterLevelController::registered(const ChapterLevel& chapter) {
    static std::array<Ref<ChapterLevelController>, 3> slots;
    // at() throws for a chapter index above 2.
    return slots.at(chapter.chapter);
}

void ChapterLevelController::start() {
    Ref<ChapterLevelController>& slot = registered(chapter_);
    // A slot whose controller is gone reads as empty, so the next level's controller can take it.
    if (!slot) slot = this;
    sceneIndex_ = scenes().activeBuildIndex();
    levelComplete_ = SavedProgress(prefs()).get(chapter_.recordKey, 0);
}

void ChapterLevelController::complete() {
    // Replaying an earlier level never lowers the record; the start value stays as read.
    if (levelComplete_ < sceneIndex_) SavedProgress(prefs()).set(chapter_.recordKey, sceneIndex_);
    invoke(&ChapterLevelController::returnToMap, kReturnDelay);
    LevelDoneCard::show(engine());
}

void ChapterLevelController::returnToMap() { scenes().loadScene(chapter_.mapScene); }

// Moves on at once and leaves the record alone; only complete() writes it.
void ChapterLevelController::NextLevel() { scenes().loadScene(sceneIndex_ + 1); }

void ChapterLevelController::describe(TypeRegistry& r) {
    for (const ChapterLevel* chapter : {&kArtLevels, &kKiraLevels, &kFillLevels}) {
        const ChapterLevel& c = *chapter;
        r.addRow<ChapterLevelController>(c.typeName, std::cref(c), [&c](TypeRegistry::Builder<ChapterLevelController>& b) {
            b.method(c.completeOp, &ChapterLevelController::complete)
                .method(c.returnOp, &ChapterLevelController::returnToMap)
                .method("NextLevel", &ChapterLevelController::NextLevel);
        });
    }
}

} // namespace triada
