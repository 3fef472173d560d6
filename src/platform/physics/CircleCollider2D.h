#pragma once

#include "platform/physics/Collider2D.h"

namespace triada {

// A circle; under a non-uniform scale the larger axis sets the radius. Scene field: "radius".
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    void describeShapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeRegistry::Builder<CircleCollider2D>& b);

private:
    float radius_ = 0.5f;
};

} // namespace triada
