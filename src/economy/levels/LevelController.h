#pragma once

#include "economy/levels/ChapterLevelController.h"
#include "platform/core/Ref.h"

namespace triada {

// The Art chapter's level controller.
class LevelController : public ChapterLevelController {
public:
    static const ChapterLevel kChapter;
    // The registered controller of the running level; reads as missing once its scene is gone.
    static Ref<LevelController> instance;

    LevelController() : ChapterLevelController(kChapter) {}

    static void describe(TypeRegistry& r) { describeChapter<LevelController>(r); }

protected:
    void claimInstance() override;
};

} // namespace triada
