#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "savedata/SaveKeys.h"

#include <cstddef>

namespace triada {

// What differs between the three chapters' level controllers.
struct ChapterLevel {
    size_t chapter;         // 0 Art, 1 Kira, 2 Fill: the slot its controller registers in
    const char* typeName;   // registered data name
    SaveKey<int> recordKey; // highest completed build index of the chapter
    const char* mapScene;   // the chapter map the level returns to
    const char* completeOp; // completion operation, called by the exit trigger
    const char* returnOp;   // the named timer that loads the map
};

// The three chapters' controllers, registered as `LevelController`, `LC1` and `LC3`.
extern const ChapterLevel kArtLevels, kKiraLevels, kFillLevels;

// The level controller of a game level, written once for the three chapters. The controller
// that starts first in a scene registers itself in its chapter's slot; the exit trigger
// reaches it there. Completing records the level's build index when it beats the record and
// returns to the chapter map 3 s later.
class ChapterLevelController : public Behaviour {
public:
    static constexpr float kReturnDelay = 3.0f;

    void start() override;
    // Stores the build index as the chapter's record when it is higher than the record read on
    // start, and arms one more return to the map.
    void complete();
    void returnToMap();
    // Loads the scene after this one in the build order (a scene button may call it).
    void NextLevel();

    const ChapterLevel& chapter() const { return chapter_; }
    int sceneIndex() const { return sceneIndex_; }
    int recordOnStart() const { return levelComplete_; }

    explicit ChapterLevelController(const ChapterLevel& chapter) : chapter_(chapter) {}

    // The registered controller of the chapter's running level; reads as missing once its
    // scene is gone.
    static Ref<ChapterLevelController>& registered(const ChapterLevel& chapter);

    // Registers the three controllers, each under its chapter's name.
    static void describe(TypeRegistry& r);

private:
    const ChapterLevel& chapter_;
    int sceneIndex_ = 0;
    int levelComplete_ = 0;
};

} // namespace triada
