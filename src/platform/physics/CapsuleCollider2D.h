#pragma once

#include "platform/physics/Collider2D.h"

#include <string>

namespace triada {

enum class CapsuleDirection { Vertical, Horizontal };

// A box with round ends (built from a box and two circles). Scene fields: "size" (the whole
// outline) and "direction" ("Vertical" or "Horizontal": the long axis).
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    CapsuleDirection direction() const;
    void setDirection(CapsuleDirection d);
    void describeShapes(std::vector<ColliderShape>& out) const override;
    void awake() override;
    static void describe(TypeRegistry::Builder<CapsuleCollider2D>& b);

private:
    Vec2 size_{0.5f, 1.0f};
    std::string direction_ = "Vertical";
};

} // namespace triada
