#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

#include <string>

namespace triada {

class PhysicsWorld;
struct BodyRecord;

enum class BodyType { Dynamic, Kinematic, Static };

// A body that physics moves. Colliders on its object and on children without a body of their
// own belong to it. Scene fields: "bodyType" ("Dynamic", "Kinematic" or "Static"),
// "gravityScale", "mass", "freezeRotation", "linearDrag", "angularDrag", "simulated".
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second about z.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // At the centre of mass: a force acts over the next step, an impulse changes velocity at once.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);
    // The body's position as physics last left it.
    Vec2 position() const;
    // False while the body rests and physics has stopped moving it.
    bool isAwake() const;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    // A body that is not simulated neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float mass() const { return mass_; }
    void setMass(float m);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(TypeRegistry::Builder<Rigidbody2D>& b);
    static const char* bodyTypeName(BodyType type);

private:
    friend class Simulation;
    void readBodyTypeField();

    std::string bodyTypeField_ = "Dynamic";
    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    // Velocity kept while there is no simulated body (before onEnable, or with no physics module).
    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0.0f;

    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
};

} // namespace triada
