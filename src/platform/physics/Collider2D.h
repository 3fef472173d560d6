#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>
#include <vector>

namespace triada {

class PhysicsWorld;
class Rigidbody2D;
struct ColliderRecord;

// Base of the collider family. A collider belongs to the Rigidbody2D on its object or on the
// nearest parent that has one; without any it is static. It follows the transform's position,
// z angle, mirror and scale. Scene fields shared by the family: "isTrigger", "offset",
// "friction", "bounciness".
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // Switches at run time between a passable trigger and a solid; contacts follow on the next step.
    void setTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Position in the order of creation; queries and contacts are ordered by it.
    uint64_t creationOrder() const { return serial_; }
    // Whether the world point lies inside the collider as physics currently places it.
    bool overlapPoint(Vec2 point) const;

    // The convex pieces of the collider in its own space, offset applied.
    virtual void describeShapes(std::vector<ColliderShape>& out) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    template <class T> static void describeCommon(TypeRegistry::Builder<T>& b) {
        b.field("isTrigger", &Collider2D::isTrigger_)
            .field("offset", &Collider2D::offset_)
            .field("friction", &Collider2D::friction_)
            .field("bounciness", &Collider2D::bounciness_);
    }

protected:
    // Subclasses call this when their geometry changes at run time.
    void shapeChanged();

private:
    friend class Simulation;
    bool isTrigger_ = false;
    Vec2 offset_{0, 0};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    uint64_t serial_;

    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr;
};

} // namespace triada
