/*
 * Stores local position, rotation and scale, and derives world values by walking up the parent
 * chain on each request. World setters convert their argument into the parent's space and go
 * through the local setters, which end in touch to stamp the transform and list it with the world.
 * Children are not stamped when a parent moves, although their world values change too.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace triada {

namespace {
uint64_t stampCounter = 0;
uint64_t nextStamp() { return ++stampCounter; }

// Euler angles in degrees, applied z, then x, then y, as the scene editor shows them.
Quat fromEuler(Vec3 deg) {
    Vec3 r = glm::radians(deg);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

// An angle of -90 becomes 270, and 359.9997 becomes 0, so rounding noise around zero does not read
// as almost a full turn.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 359.9995f) d = 0.0f;
    return d;
}

Vec3 toEuler(Quat q) {
    // Inverse of fromEuler (y * x * z order).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so the whole turn goes
        // to y and z is set to 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    return {wrapDegrees(deg.x), wrapDegrees(deg.y), wrapDegrees(deg.z)};
}
} // namespace

void Transform::touch() {
    stamp_ = nextStamp();
    // A serial of 0 means World::create has not registered the object yet.
    if (!changeListed_ && gameObject().serial()) gameObject().engine().world().transformChanged(*this);
}
uint64_t Transform::latestStamp() { return stampCounter; }

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    touch();
}
Vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }
void Transform::setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

// Applied right to left: with scale 2, no rotation and position (5,0,0), the local point (1,0,0)
// becomes (7,0,0) before the parent's matrix applies.
glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * glm::vec4(local, 1.0f)); }
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }
void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}
Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::setRotation(Quat world) {
    // Solves parent * local = world for local.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}
Vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Read before the link changes, because both depend on the old parent. Scale is not
    // compensated, so lossyScale may change even with keepWorld.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    gameObject().refreshHierarchyFlag();
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Needed when keepWorld is off, since no setter has stamped the change.
    touch();
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

} // namespace triada
