#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/RaycastHit2D.h"

#include <memory>
#include <string>
#include <vector>

namespace triada {

class Collider2D;
class Engine;
class Rigidbody2D;
class Simulation;
class TriggerTracker;
struct TriggerEvent;

// The 2D physics of the engine, added with engine.addModule(std::make_unique<PhysicsWorld>(engine)).
//
// Each fixed step it moves bodies that code has moved (their transform changed since physics
// last wrote it: a teleport that keeps velocity), steps the simulation, writes positions and
// the z angle back to the transforms (a half turn about y, the sprite mirror, is kept), and
// then reports trigger contacts: for every pair of overlapping colliders of which at least
// one is a trigger and at least one sits on a moving (dynamic or kinematic) body, both sides
// get onTriggerEnter on the first step, onTriggerStay on every later step and onTriggerExit
// when they part, when either collider is disabled or its object deactivated or removed.
// A side's receivers are the behaviours of the collider's object and, when the collider hangs
// under a body on a parent object, those of the body's object. Contacts come in the order the
// pairs first met.
//
// Units are world units (one per metre); angles in degrees where they reach game code.
class PhysicsWorld : public EngineModule {
public:
    static constexpr unsigned kAllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    const CollisionMatrix& collisionMatrix() const { return matrix_; }
    // Solids of these layers stop pushing each other and triggers stop reporting them.
    void setLayersCollide(int layerA, int layerB, bool collide);
    // Replaces the matrix (and gravity, when given) from a settings document:
    //   {"gravity": [0, -9.81], "ignore": [["Player", "Enemy"], ["Bullet", "Bullet"]]}
    // Layers are named as in assets/layers.json (read those first) or given by index.
    void applySettings(const Json& doc, const std::string& file);
    // Reads `<assetsDir>/physics.json` when it exists; returns whether it did.
    bool loadSettings(const std::string& assetsDir);

    // Every collider (triggers too) on the layers of `layerMask` (bit 1 << layer) whose shape
    // overlaps the circle, in the order the colliders were created. A collider is listed once.
    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, unsigned layerMask = kAllLayers);
    // Every collider containing the point, in creation order.
    std::vector<Collider2D*> overlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    // The nearest collider along the ray within `distance`; `direction` need not be unit length.
    // Shapes that contain the origin are not reported.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers,
                         bool includeTriggers = true);

    void fixedStep(Engine& engine, float dt) override;

    // Steps taken so far (tests and the benchmark read it).
    long long stepCount() const { return steps_; }
    size_t bodyCount() const;

    // Used by the components themselves.
    void bodyEnabled(Rigidbody2D& body);
    void bodyDisabled(Rigidbody2D& body);
    void bodySettingsChanged(Rigidbody2D& body);
    void colliderEnabled(Collider2D& collider);
    void colliderDisabled(Collider2D& collider);
    // Dropped without telling anyone (the collider is being deleted outside the lifecycle).
    void colliderForgotten(Collider2D& collider);
    void colliderShapeChanged(Collider2D& collider);
    void colliderTriggerChanged(Collider2D& collider);
    Simulation& simulation() { return *sim_; }

private:
    void deliver(const std::vector<TriggerEvent>& events, bool removal);

    Engine& engine_;
    CollisionMatrix matrix_;
    std::unique_ptr<Simulation> sim_;
    std::unique_ptr<TriggerTracker> triggers_;
    long long steps_ = 0;
};

} // namespace triada
