/*
 * Builds a capsule's pieces from its size and long axis. The direction is kept as the text of the
 * scene field, which awake checks and direction turns into the enum that describeShapes uses. Both
 * setters store first, then call shapeChanged.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include "platform/core/TypeBuilder.h"

#include <cmath>
#include <stdexcept>

namespace triada {

void CapsuleCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

CapsuleDirection CapsuleCollider2D::direction() const {
    // Any text but "Horizontal" reads as vertical, even before awake has run.
    return direction_ == "Horizontal" ? CapsuleDirection::Horizontal : CapsuleDirection::Vertical;
}

void CapsuleCollider2D::setDirection(CapsuleDirection d) {
    direction_ = d == CapsuleDirection::Horizontal ? "Horizontal" : "Vertical";
    shapeChanged();
}

void CapsuleCollider2D::awake() {
    if (direction_ == "Vertical" || direction_ == "Horizontal") return;
    std::string bad = direction_;
    // Set before the throw, so the collider is left with a valid direction.
    direction_ = "Vertical";
    throw std::invalid_argument("field 'direction': unknown capsule direction '" + bad +
                                "' (expected Vertical or Horizontal); using Vertical");
}

void CapsuleCollider2D::describeShapes(std::vector<ColliderShape>& out) const {
    bool vertical = direction() == CapsuleDirection::Vertical;
    Vec2 s = glm::abs(size_), o = offset();
    // Work in (across, along) the long axis, then swap back for a horizontal capsule.
    float across = vertical ? s.x : s.y, along = vertical ? s.y : s.x;
    float r = across * 0.5f;
    auto place = [&](float a, float l) { return o + (vertical ? Vec2(a, l) : Vec2(l, a)); };
    // With no length left between the ends, half would be zero or negative, so one circle as wide
    // as the capsule stands in.
    if (along <= across) {
        out.push_back(ColliderShape::circle(o, r));
        return;
    }
    // Size (0.5, 1) upright gives r 0.25 and half 0.25: the circle centres sit at 0.25 either way
    // and the tips reach 0.5.
    float half = along * 0.5f - r;
    out.push_back(
        ColliderShape::polygon({place(-r, -half), place(r, -half), place(r, half), place(-r, half)}));
    out.push_back(ColliderShape::circle(place(0, half), r));
    out.push_back(ColliderShape::circle(place(0, -half), r));
}

void CapsuleCollider2D::describe(TypeRegistry::Builder<CapsuleCollider2D>& b) {
    describeCommon(b);
    b.field("size", &CapsuleCollider2D::size_).field("direction", &CapsuleCollider2D::direction_);
}

} // namespace triada
