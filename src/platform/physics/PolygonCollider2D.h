#pragma once

#include "platform/physics/Collider2D.h"

namespace triada {

// A simple polygon given by its outline (either winding; concave outlines are split into
// triangles). Scene field: "points".
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> pts);
    void describeShapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeRegistry::Builder<PolygonCollider2D>& b);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace triada
