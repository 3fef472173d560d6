#pragma once

#include "platform/core/Math.h"

namespace triada {

// Implemented by a behaviour on a UI element that may refuse a pointer ray: the element is hit
// only when every active filter on its object accepts the screen point (pixels, top-left origin).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool isRaycastLocationValid(Vec2 screenPoint) const = 0;
};

} // namespace triada
