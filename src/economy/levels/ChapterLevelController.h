#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// What differs between the three chapters' level controllers.
struct ChapterLevel {
    const char* typeName;   // registered class name
    const char* recordKey;  // highest completed build index of the chapter
    const char* mapScene;   // the chapter map the level returns to
    const char* completeOp; // completion operation, called by the exit trigger
    const char* returnOp;   // the named timer that loads the map
};

// The level controller of a game level, written once for the three chapters. The controller
// that starts first in a scene registers itself in its class's static slot; the exit trigger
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

protected:
    explicit ChapterLevelController(const ChapterLevel& chapter) : chapter_(chapter) {}
    // Registers this controller unless a live one is registered already.
    virtual void claimInstance() = 0;

    template <class T> static void describeChapter(TypeRegistry& r) {
        const ChapterLevel& c = T::kChapter;
        r.add<T>(c.typeName, [&c](TypeRegistry::Builder<T>& b) {
            b.method(c.completeOp, &ChapterLevelController::complete)
                .method(c.returnOp, &ChapterLevelController::returnToMap)
                .method("NextLevel", &ChapterLevelController::NextLevel);
        });
    }

private:
    const ChapterLevel& chapter_;
    int sceneIndex_ = 0;
    int levelComplete_ = 0;
};

} // namespace triada
