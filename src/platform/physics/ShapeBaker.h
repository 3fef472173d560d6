#pragma once

// Private to the physics library.

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>
#include <vector>

class b2Body;

namespace triada {

struct ColliderRecord;

// Turns a collider's pieces into Box2D fixtures on its body. `linear` and `offset` map the
// collider's own space into the body frame (position, z angle, mirror and scale of the
// transforms in between).
class ShapeBaker {
public:
    // Adds the fixtures to `rec.fixtures`; returns how many pieces were too small to keep.
    static int bake(ColliderRecord& rec, b2Body& body, const std::vector<ColliderShape>& shapes,
                    const glm::mat2& linear, Vec2 offset);
};

} // namespace triada
