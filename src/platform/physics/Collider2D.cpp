/*
 * Links a collider component to the physics world. Enabling stores the world and registers the
 * collider, and disabling undoes both; in between, setters report their changes to that world.
 * While no world is set, setters only store their values, and overlap tests answer false.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Simulation.h"

namespace triada {

namespace {
uint64_t nextSerial() {
    // Counts from 1 and is never reused, which gives colliders a stable order.
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

Collider2D::Collider2D() : serial_(nextSerial()) {}

Collider2D::~Collider2D() {
    if (world_) world_->colliderForgotten(*this);
}

void Collider2D::setTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (world_) world_->colliderTriggerChanged(*this);
}

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    shapeChanged();
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    if (world_) world_->colliderShapeChanged(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at the collider's own object and climbs, so the nearest active body wins and disabled
    // ones are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject().getComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider2D::overlapPoint(Vec2 point) const {
    if (!world_) return false;
    // Must come before the query, which reads the simulation's placement of the collider.
    world_->simulation().prepare();
    return world_->simulation().colliderContains(*this, point);
}

void Collider2D::onEnable() {
    world_ = engine().module<PhysicsWorld>();
    if (world_) world_->colliderEnabled(*this);
}

void Collider2D::onDisable() {
    PhysicsWorld* w = world_;
    // Cleared before the call, so a shape change made during it is not reported.
    world_ = nullptr;
    if (w) w->colliderDisabled(*this);
}

void Collider2D::onDestroy() {
    if (world_) onDisable();
}

} // namespace triada
