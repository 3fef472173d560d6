#pragma once

// Private to the physics library: the Box2D world behind PhysicsWorld.

#include "platform/core/Math.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerContactFilter.h"
#include "platform/physics/RaycastHit2D.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace triada {

class CollisionMatrix;
class Transform;
class World;

// Owns the Box2D world and the records of every enabled body and collider. Colliders join
// lazily: `prepare()` (before every step and query) attaches new colliders to their body,
// moves bodies whose transforms code changed, and (re)builds fixtures whose geometry changed.
// Only bodies below the transforms the scene reports changed are looked at, so still bodies
// cost nothing per step.
class Simulation {
public:
    Simulation(const CollisionMatrix& matrix, World& scene);
    ~Simulation();

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void configureBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void rebuildCollider(Collider2D& c);
    void updateSensor(Collider2D& c);
    // The collision matrix changed: every contact is filtered again.
    void refilterAll();

    // Before a step and before a query: bodies whose transforms (or objects' layers) changed are
    // brought up to date, every body when colliders were added or changed owner.
    void prepare();
    void step(float dt);
    // Body poses back into the transforms.
    void writeBack();
    using ColliderPair = std::pair<Collider2D*, Collider2D*>;
    // Pairs of overlapping colliders, one of them a trigger and one on a moving body, whose
    // layers collide; earlier-created collider first, sorted. Only pairs with a body that was
    // awake this step or that code changed are tested again; the others are taken from
    // `before` (the pairs touching after the last step) as they were.
    std::vector<ColliderPair> triggerOverlaps(const std::vector<ColliderPair>& before);

    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, unsigned layerMask);
    std::vector<Collider2D*> overlapPoint(Vec2 point, unsigned layerMask);
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                         bool includeTriggers);
    bool colliderContains(const Collider2D& c, Vec2 point) const;

    size_t bodyCount() const { return bodies_.size(); }

    // Transform stamp of `t` and all its parents: changes whenever any of them moves.
    static uint64_t chainStamp(const Transform& t);
    static uint64_t stampBelow(const Transform& t, const Transform& bodyObject);

private:
    struct Frame {
        b2Vec2 position;
        float angle;
        glm::mat2 basis;
    };
    static Frame frameOf(const Transform& t);

    BodyRecord& createBody(GameObject& obj, Rigidbody2D* rb);
    void destroyBody(BodyRecord& b);
    BodyRecord* ownerOf(const Collider2D& c) const;
    BodyRecord& staticBodyFor(GameObject& obj);
    void attach(ColliderRecord& c);
    void detach(ColliderRecord& c);
    void queue(ColliderRecord& c);
    void build(ColliderRecord& c);
    void destroyFixtures(ColliderRecord& c);
    void resolveOwners();
    void syncBody(BodyRecord& b);
    // Syncs the bodies of the changed transforms' subtrees, in creation order.
    void syncChanged(const std::vector<Transform*>& changed);
    void recordChildStamps(BodyRecord& b);
    void applyMass(BodyRecord& b);
    static void wakeTouching(b2Body& body);
    void touch(BodyRecord& b);
    void touchAwake();

    const CollisionMatrix& matrix_;
    World& scene_;
    LayerContactFilter filter_;
    std::unique_ptr<b2World> world_;
    std::map<uint64_t, std::unique_ptr<BodyRecord>> bodies_;        // by creation order
    std::map<uint64_t, std::unique_ptr<ColliderRecord>> colliders_; // by collider creation order
    std::vector<ColliderRecord*> pending_;
    std::vector<BodyRecord*> rigid_;   // bodies with a Rigidbody2D
    std::vector<BodyRecord*> touched_; // bodies whose trigger pairs are tested after the step
    std::vector<ColliderShape> shapes_; // scratch of build, kept for its storage
    bool ownersDirty_ = false;
    bool massDirty_ = false;
    uint64_t nextBodyOrder_ = 0;
};

} // namespace triada
