/*
 * Leaves the start scene for "(1)" by way of a delayed call to Men, which is also registered by
 * name.
 */
#include "progress/StartSceneTimer.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void StartSceneTimer::update() {
    // There is no guard, so at 60 frames a second about 102 calls are armed before the first is
    // due.
    invoke(&StartSceneTimer::Men, 1.7f);
}

void StartSceneTimer::Men() {
    scenes().loadScene("(1)");
}

void StartSceneTimer::describe(TypeRegistry& r) {
    r.add<StartSceneTimer>(
        "o", [](TypeRegistry::Builder<StartSceneTimer>& b) { b.method("Men", &StartSceneTimer::Men); });
}

} // namespace triada
