/*
 * Describes a circle at the offset, and calls shapeChanged when code sets a new radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/TypeBuilder.h"

#include <cmath>

namespace triada {

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::describeShapes(std::vector<ColliderShape>& out) const {
    // A negative radius counts as its absolute value, so -0.5 describes the same circle as 0.5.
    out.push_back(ColliderShape::circle(offset(), std::abs(radius_)));
}

void CircleCollider2D::describe(TypeRegistry::Builder<CircleCollider2D>& b) {
    describeCommon(b);
    b.field("radius", &CircleCollider2D::radius_);
}

} // namespace triada
