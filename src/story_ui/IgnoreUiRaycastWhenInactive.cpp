/*
 * Filters raycasts by whether the object is active in the hierarchy; the screen point plays no
 * part in the answer.
 */
#include "story_ui/IgnoreUiRaycastWhenInactive.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

bool IgnoreUiRaycastWhenInactive::isRaycastLocationValid(Vec2) const {
    return gameObject().activeInHierarchy();
}

void IgnoreUiRaycastWhenInactive::describe(TypeRegistry& r) {
    r.add<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
}

} // namespace triada
