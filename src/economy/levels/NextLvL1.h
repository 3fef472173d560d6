#pragma once

#include "economy/levels/ExitTrigger.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The Kira chapter's exit: only the hero itself completes the level.
class NextLvL1 : public ExitTrigger {
public:
    NextLvL1() : ExitTrigger(true) {}

    static void describe(TypeRegistry& r) { r.add<NextLvL1>("NextLvL1"); }

protected:
    ChapterLevelController* controller() const override;
    const char* controllerName() const override { return "LC1"; }
};

} // namespace triada
