/*
 * Turns a contact with the exit into a call to complete() on the chapter's controller, which does
 * the saving and the return to the map.
 */
#include "economy/levels/ExitTrigger.h"

#include "economy/levels/ChapterLevelController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

namespace triada {

void ExitTrigger::onTriggerEnter(Collider2D& other) {
    if (kind_.heroOnly && !other.gameObject().compareTag("Player")) return;
    // Looked up at each contact, not on start, so it does not matter whether the exit or the
    // controller starts first.
    ChapterLevelController* c = ChapterLevelController::registered(*kind_.chapter).tryGet();
    if (!c) {
        // A level scene without its controller is a scene mistake; say so once.
        if (!reportedMissing_)
            Log::error("exit '" + gameObject().name() + "' (" + typeName() + "): no " + kind_.chapter->typeName +
                       " is registered in this scene; the level cannot be completed");
        reportedMissing_ = true;
        return;
    }
    c->complete();
}

void ExitTrigger::describe(TypeRegistry& r) {
    // These rows are temporaries, so each ExitTrigger keeps its own copy; the chapters they point
    // to are globals.
    for (const ExitKind& kind : {ExitKind{"NextLevel", false, &kArtLevels}, ExitKind{"NextLvL1", true, &kKiraLevels},
                                 ExitKind{"NextLvL3", false, &kFillLevels}})
        r.addRow<ExitTrigger>(kind.typeName, kind);
}

} // namespace triada
