/*
 * Stores a polygon outline and turns it into convex pieces for physics. Setting new points reports
 * a shape change, and describing the shapes shifts the outline by the offset before it is split.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/TypeBuilder.h"
#include "platform/physics/PolygonSplitter.h"

namespace triada {

void PolygonCollider2D::setPoints(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    shapeChanged();
}

void PolygonCollider2D::describeShapes(std::vector<ColliderShape>& out) const {
    std::vector<Vec2> moved;
    moved.reserve(points_.size());
    for (Vec2 p : points_)
        moved.push_back(p + offset());
    // A degenerate outline yields no pieces, so the loop adds nothing.
    for (auto& piece : PolygonSplitter::split(moved))
        out.push_back(ColliderShape::polygon(std::move(piece)));
}

void PolygonCollider2D::describe(TypeRegistry::Builder<PolygonCollider2D>& b) {
    describeCommon(b);
    b.field("points", &PolygonCollider2D::points_);
}

} // namespace triada
