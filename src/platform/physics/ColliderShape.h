#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace triada {

// One convex piece of a collider in the collider's own space (offset applied, before the
// transform). Colliders describe themselves with these; the physics world maps them through
// the transform into its bodies.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    // Circle: the centre; polygon: the convex outline (3 to 8 points, any winding); edge: the two ends.
    std::vector<Vec2> points;
    float radius = 0.0f;

    static ColliderShape circle(Vec2 centre, float radius) { return {Kind::Circle, {centre}, radius}; }
    static ColliderShape polygon(std::vector<Vec2> outline) {
        return {Kind::Polygon, std::move(outline), 0.0f};
    }
    static ColliderShape edge(Vec2 a, Vec2 b) { return {Kind::Edge, {a, b}, 0.0f}; }
};

} // namespace triada
