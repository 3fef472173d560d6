#pragma once

#include "economy/levels/ChapterLevelController.h"
#include "platform/core/Ref.h"

namespace triada {

// The Kira chapter's level controller.
class LC1 : public ChapterLevelController {
public:
    static const ChapterLevel kChapter;
    // The registered controller of the running level; reads as missing once its scene is gone.
    static Ref<LC1> instance1;

    LC1() : ChapterLevelController(kChapter) {}

    static void describe(TypeRegistry& r) { describeChapter<LC1>(r); }

protected:
    void claimInstance() override;
};

} // namespace triada
