#pragma once

#include "economy/levels/ExitTrigger.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The Art chapter's exit: any collider completes the level.
class NextLevel : public ExitTrigger {
public:
    NextLevel() : ExitTrigger(false) {}

    static void describe(TypeRegistry& r) { r.add<NextLevel>("NextLevel"); }

protected:
    ChapterLevelController* controller() const override;
    const char* controllerName() const override { return "LevelController"; }
};

} // namespace triada
