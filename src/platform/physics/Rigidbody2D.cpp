/*
 * Keeps a body's settings and passes them to the physics world while the component is enabled. Two
 * pointers decide where values live: world_ is set between enabling and disabling, and record_
 * while the simulation holds a Box2D body. With a live body, velocity and position are read from
 * it; without one, the stored velocity and the transform answer. Setters store the value first and
 * then notify the world, so they also work before enabling.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <stdexcept>

namespace triada {

namespace {
struct TypeName {
    BodyType type;
    const char* name;
};
constexpr std::array<TypeName, 3> kTypeNames{{
    {BodyType::Dynamic, "Dynamic"},
    {BodyType::Kinematic, "Kinematic"},
    {BodyType::Static, "Static"},
}};

// Folds "no record" and "no body" into one null test for the accessors below.
b2Body* liveBody(BodyRecord* r) {
    return r ? r->body : nullptr;
}
} // namespace

// onDisable() clears world_, so this acts only when the component is deleted while still enabled.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->bodyDisabled(*this);
}

const char* Rigidbody2D::bodyTypeName(BodyType type) {
    for (const TypeName& t : kTypeNames)
        if (t.type == type) return t.name;
    return "Dynamic";
}

void Rigidbody2D::readBodyTypeField() {
    for (const TypeName& t : kTypeNames) {
        if (bodyTypeField_ == t.name) {
            bodyType_ = t.type;
            return;
        }
    }
    // Copied before the field is overwritten, so the message can quote the bad text. The fallback
    // is in place before the throw, leaving the component usable if the caller catches it.
    std::string bad = bodyTypeField_;
    bodyType_ = BodyType::Dynamic;
    bodyTypeField_ = "Dynamic";
    throw std::invalid_argument("field 'bodyType': unknown body type '" + bad +
                                "' (expected Dynamic, Kinematic or Static); using Dynamic");
}

void Rigidbody2D::awake() {
    readBodyTypeField();
}

void Rigidbody2D::onEnable() {
    // Without a physics module this stays null, and the setters then only store their values.
    world_ = engine().module<PhysicsWorld>();
    if (world_) world_->bodyEnabled(*this);
}

void Rigidbody2D::onDisable() {
    if (world_) world_->bodyDisabled(*this);
    world_ = nullptr;
}

void Rigidbody2D::onDestroy() {
    onDisable();
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = liveBody(record_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

bool Rigidbody2D::isAwake() const {
    b2Body* b = liveBody(record_);
    return b && b->IsAwake();
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = liveBody(record_)) {
        b->SetLinearVelocity(b2Vec2(v.x, v.y));
        // Box2D wakes a body by itself only for a nonzero velocity; this covers setting it to zero
        // too.
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = liveBody(record_)) return glm::degrees(b->GetAngularVelocity());
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body with fixed rotation that is given a spin.
    if (freezeRotation_) degreesPerSecond = 0.0f;
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = liveBody(record_)) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::addForce(Vec2 force) {
    if (b2Body* b = liveBody(record_)) b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (b2Body* b = liveBody(record_)) {
        b->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
    } else if (bodyType_ == BodyType::Dynamic) {
        // Same change Box2D would make: an impulse of 6 on mass 2 adds 3 to the velocity. The
        // floor keeps a zero mass from dividing by zero.
        velocity_ += impulse / std::max(mass_, 1e-4f);
    }
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = liveBody(record_)) return {b->GetPosition().x, b->GetPosition().y};
    Vec3 p = transform().position();
    return {p.x, p.y};
}

// The enum and the text field are changed together, because awake() reads the enum back from the
// text.
void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    bodyTypeField_ = bodyTypeName(type);
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setMass(float m) {
    mass_ = m;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setLinearDrag(float d) {
    linearDrag_ = d;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (world_) world_->bodySettingsChanged(*this);
}

void Rigidbody2D::describe(TypeRegistry::Builder<Rigidbody2D>& b) {
    // The text is the registered field, not the enum; awake() converts it.
    b.field("bodyType", &Rigidbody2D::bodyTypeField_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("mass", &Rigidbody2D::mass_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .field("linearDrag", &Rigidbody2D::linearDrag_)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .field("simulated", &Rigidbody2D::simulated_);
}

} // namespace triada
