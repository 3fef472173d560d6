#pragma once

#include "economy/levels/ExitTrigger.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The Fill chapter's exit: any collider completes the level.
class NextLvL3 : public ExitTrigger {
public:
    NextLvL3() : ExitTrigger(false) {}

    static void describe(TypeRegistry& r) { r.add<NextLvL3>("NextLvL3"); }

protected:
    ChapterLevelController* controller() const override;
    const char* controllerName() const override { return "LC3"; }
};

} // namespace triada
