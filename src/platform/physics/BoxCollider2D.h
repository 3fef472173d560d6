#pragma once

#include "platform/physics/Collider2D.h"

namespace triada {

// An axis-aligned box in the object's space. Scene field: "size".
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    void describeShapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeRegistry::Builder<BoxCollider2D>& b);

private:
    Vec2 size_{1, 1};
};

} // namespace triada
