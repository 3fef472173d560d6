/*
 * Passes a pointer event to the behaviours of one target, unless that target is inactive or
 * awaiting removal. Each call runs inside World::guarded, which is given the behaviour and the
 * hook's name.
 */
#include "platform/core/PointerDispatch.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace triada {

void dispatchPointer(GameObject& target, PointerPhase phase, const PointerEvent& ev) {
    if (target.pendingRemoval() || !target.activeInHierarchy()) return;
    // getComponents returns its own vector, so a hook may attach components without disturbing
    // this loop; they miss the current event.
    for (Behaviour* b : target.getComponents<Behaviour>()) {
        // Asked right before each call, so changes made by an earlier hook count.
        if (!b->isActiveAndEnabled()) continue;
        const char* hook = "onPointerDown";
        switch (phase) {
        case PointerPhase::Down: break;
        case PointerPhase::Up: hook = "onPointerUp"; break;
        case PointerPhase::Drag: hook = "onDrag"; break;
        case PointerPhase::Click: hook = "onPointerClick"; break;
        }
        target.engine().world().guarded(*b, hook, [&] {
            switch (phase) {
            case PointerPhase::Down: b->onPointerDown(ev); break;
            case PointerPhase::Up: b->onPointerUp(ev); break;
            case PointerPhase::Drag: b->onDrag(ev); break;
            case PointerPhase::Click: b->onPointerClick(ev); break;
            }
        });
    }
}

} // namespace triada
