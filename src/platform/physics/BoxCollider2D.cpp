/*
 * Describes a box as one four-cornered polygon around the offset, and calls shapeChanged whenever
 * code sets a new size.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/TypeBuilder.h"

#include <cmath>

namespace triada {

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::describeShapes(std::vector<ColliderShape>& out) const {
    // The sign of the size is dropped: (-2, 1) gives half extents 1 and 0.5.
    Vec2 h = glm::abs(size_) * 0.5f, o = offset();
    out.push_back(ColliderShape::polygon(
        {o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)}));
}

void BoxCollider2D::describe(TypeRegistry::Builder<BoxCollider2D>& b) {
    describeCommon(b);
    b.field("size", &BoxCollider2D::size_);
}

} // namespace triada
