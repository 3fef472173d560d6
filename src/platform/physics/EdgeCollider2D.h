#pragma once

#include "platform/physics/Collider2D.h"

namespace triada {

// An open chain of line segments, solid from both sides (ground lines). Scene field: "points".
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> pts);
    void describeShapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeRegistry::Builder<EdgeCollider2D>& b);

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace triada
