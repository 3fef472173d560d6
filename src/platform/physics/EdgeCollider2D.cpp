/*
 * Turns a chain of points into one edge piece for each neighbouring pair, shifted by the
 * collider's offset.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

void EdgeCollider2D::setPoints(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    shapeChanged();
}

void EdgeCollider2D::describeShapes(std::vector<ColliderShape>& out) const {
    // Starting at 1 means no points or a single point give no edge; three points give two.
    for (size_t i = 1; i < points_.size(); ++i)
        out.push_back(ColliderShape::edge(points_[i - 1] + offset(), points_[i] + offset()));
}

void EdgeCollider2D::describe(TypeRegistry::Builder<EdgeCollider2D>& b) {
    describeCommon(b);
    b.field("points", &EdgeCollider2D::points_);
}

} // namespace triada
