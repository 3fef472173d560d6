#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RaycastFilter.h"

namespace triada {

// Lets a UI element catch presses only while its object is active in the hierarchy.
class IgnoreUiRaycastWhenInactive : public Behaviour, public RaycastFilter {
public:
    bool isRaycastLocationValid(Vec2 screenPoint) const override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
