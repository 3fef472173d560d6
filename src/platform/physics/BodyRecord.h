#pragma once

// Private to the physics library: the Box2D side of bodies and colliders.

#include <box2d/box2d.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace triada {

class Collider2D;
class GameObject;
class Rigidbody2D;
struct BodyRecord;

struct ColliderRecord {
    Collider2D* collider = nullptr;
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    // Transform stamp of the chain between the collider and its body's object (that object left
    // out) the fixtures were last placed for; only read for colliders on a child of the object.
    uint64_t stamp = 0;
    int layer = 0;
    bool queued = false; // waiting in the pending list for (re)building
};

// A Box2D body: one per object with an enabled Rigidbody2D, and one static body per object
// that has colliders but no body above it.
struct BodyRecord {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for the static body of a plain collider object
    GameObject* object = nullptr;
    std::vector<ColliderRecord*> colliders;
    // Pose as physics last read or wrote it, with the transform stamp at that moment.
    uint64_t stamp = 0;
    b2Vec2 position{0, 0};
    float angle = 0.0f;
    // The transform's mirror and scale seen from the body frame; shapes are baked with it.
    glm::mat2 basis{1.0f};
    bool massDirty = false;
    // Its trigger pairs are looked at again after this step: it moved, or code changed it.
    bool touched = false;
    size_t touchedAt = 0; // its place in the touched list while touched
    uint64_t order = 0; // creation order among bodies
    bool due = false;   // collected for syncing in this prepare
    bool moving() const;
};

} // namespace triada
