#pragma once

#include "platform/core/Math.h"

namespace triada {

class Collider2D;

// The nearest collider a ray met; `collider` is null when it met none.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    // Share of the ray's length travelled before the hit (0..1), and the same in world units.
    float fraction = 0.0f;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace triada
