#pragma once

#include "economy/levels/ChapterLevelController.h"
#include "platform/core/Ref.h"

namespace triada {

// The Fill chapter's level controller.
class LC3 : public ChapterLevelController {
public:
    static const ChapterLevel kChapter;
    // The registered controller of the running level; reads as missing once its scene is gone.
    static Ref<LC3> instance3;

    LC3() : ChapterLevelController(kChapter) {}

    static void describe(TypeRegistry& r) { describeChapter<LC3>(r); }

protected:
    void claimInstance() override;
};

} // namespace triada
