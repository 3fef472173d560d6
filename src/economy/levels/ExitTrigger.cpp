#include "economy/levels/ExitTrigger.h"

#include "economy/levels/ChapterLevelController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"

namespace triada {

void ExitTrigger::onTriggerEnter(Collider2D& other) {
    if (heroOnly_ && !other.gameObject().compareTag("Player")) return;
    ChapterLevelController* c = controller();
    if (!c) {
        // A level scene without its controller is a scene mistake; say so once.
        if (!reportedMissing_)
            Log::error("exit '" + gameObject().name() + "' (" + typeName() + "): no " + controllerName() +
                       " is registered in this scene; the level cannot be completed");
        reportedMissing_ = true;
        return;
    }
    c->complete();
}

} // namespace triada
