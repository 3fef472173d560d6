/*
 * Connects the engine's fixed step and the physics components to the Box2D simulation and the
 * trigger tracker. In a step, pending changes go into the simulation, it advances, transforms are
 * written back, and the tracker turns the new overlaps into events that are passed to behaviours.
 * Queries bring the simulation up to date first, so they see objects moved since the last step.
 * Component notifications are forwarded to the simulation; disabling a collider also sends the
 * exits of its pairs.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/JsonText.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Simulation.h"
#include "platform/physics/TriggerTracker.h"

#include <filesystem>
#include <fstream>

namespace triada {

namespace {
// Holds the liveness token beside the raw pointer, so a behaviour deleted by an earlier hook can
// be recognised without touching it.
struct Receiver {
    Behaviour* behaviour;
    std::shared_ptr<Liveness> life;
};

// The behaviours told about `self`'s contacts: those on its object and, when its body sits on
// a parent, those on the body's object.
std::vector<Receiver> receiversOf(const Collider2D& self) {
    std::vector<const GameObject*> objects{&self.gameObject()};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        objects.push_back(&rb->gameObject());
    std::vector<Receiver> out;
    for (const GameObject* o : objects)
        for (Behaviour* b : o->getComponents<Behaviour>())
            out.push_back({b, b->liveness()});
    return out;
}

const char* hookName(TriggerEvent::Kind k) {
    switch (k) {
    case TriggerEvent::Kind::Enter:
        return "onTriggerEnter";
    case TriggerEvent::Kind::Stay:
        return "onTriggerStay";
    case TriggerEvent::Kind::Exit:
        return "onTriggerExit";
    }
    return "onTrigger";
}

void call(Behaviour& b, TriggerEvent::Kind k, Collider2D& other) {
    switch (k) {
    case TriggerEvent::Kind::Enter:
        b.onTriggerEnter(other);
        break;
    case TriggerEvent::Kind::Stay:
        b.onTriggerStay(other);
        break;
    case TriggerEvent::Kind::Exit:
        b.onTriggerExit(other);
        break;
    }
}
} // namespace

// The simulation is given a reference to matrix_, which is declared before sim_ and so is built
// earlier and destroyed later.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), sim_(std::make_unique<Simulation>(matrix_, engine.world())),
      triggers_(std::make_unique<TriggerTracker>()) {}

// The simulation goes while the matrix it refers to still exists; its destructor also cuts the
// components' links back to this module.
PhysicsWorld::~PhysicsWorld() {
    triggers_->clear();
    sim_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return sim_->gravity();
}
void PhysicsWorld::setGravity(Vec2 g) {
    sim_->setGravity(g);
}
size_t PhysicsWorld::bodyCount() const {
    return sim_->bodyCount();
}

// Existing contacts were filtered with the old matrix, so they have to be filtered again for the
// change to reach them.
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    matrix_.setCollide(a, b, collide);
    sim_->refilterAll();
}

void PhysicsWorld::applySettings(const Json& doc, const std::string& file) {
    // Loaded into a local matrix, so a document that throws here or in the gravity check leaves
    // the current matrix and gravity as they were.
    CollisionMatrix m;
    m.load(doc, engine_.layers(), file);
    if (doc.contains("gravity")) {
        const Json& g = doc["gravity"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
            throw SceneDataError(file + ": \"gravity\" must be [x, y], got " + JsonText::summary(g));
        setGravity(Vec2(g[0].get<float>(), g[1].get<float>()));
    }
    matrix_ = m;
    sim_->refilterAll();
}

bool PhysicsWorld::loadSettings(const std::string& assetsDir) {
    std::string file = assetsDir + "/physics.json";
    if (!std::filesystem::exists(file)) return false;
    std::ifstream in(file);
    // With exceptions switched off, bad input gives a discarded value, which is turned into an
    // error naming the file.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw SceneDataError(file + ": not valid JSON");
    applySettings(doc, file);
    return true;
}

// Not const in effect: prepare() may create bodies and rebuild fixtures before the query runs.
std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, unsigned layerMask) {
    sim_->prepare();
    return sim_->overlapCircle(centre, radius, layerMask);
}

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point, unsigned layerMask) {
    sim_->prepare();
    return sim_->overlapPoint(point, layerMask);
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                   bool includeTriggers) {
    sim_->prepare();
    return sim_->raycast(origin, direction, distance, layerMask, includeTriggers);
}

void PhysicsWorld::fixedStep(Engine&, float dt) {
    // The order matters: prepare() must read moves made by code before the step, and writeBack()
    // must finish before hooks look at transforms. The tracker's current pairs are passed in
    // because pairs of untouched bodies are carried over rather than tested again.
    sim_->prepare();
    sim_->step(dt);
    sim_->writeBack();
    ++steps_;
    deliver(triggers_->update(sim_->triggerOverlaps(triggers_->current())), false);
}

// Tells both sides of each event, a first and then b. Any hook may disable, delete or move things,
// so liveness and contact are checked again before each side and before each receiver.
void PhysicsWorld::deliver(const std::vector<TriggerEvent>& events, bool removal) {
    World& world = engine_.world();
    for (const TriggerEvent& ev : events) {
        for (int side = 0; side < 2; ++side) {
            // Hooks run between the two sides and between events: a pair a hook has ended
            // meanwhile (it disabled a collider, which sent the exit) says nothing more.
            if (!ev.aLife->alive || !ev.bLife->alive) break;
            // An exit is exempt from this check, since it reports a pair that has already ended.
            if (ev.kind != TriggerEvent::Kind::Exit && !triggers_->touching(ev.pair)) break;
            Collider2D& self = side == 0 ? *ev.a : *ev.b;
            Collider2D& other = side == 0 ? *ev.b : *ev.a;
            const std::shared_ptr<Liveness>& otherLife = side == 0 ? ev.bLife : ev.aLife;
            // The list is a snapshot, so components added or removed by a hook do not disturb the
            // loop.
            for (const Receiver& r : receiversOf(self)) {
                if (!r.life->alive || !otherLife->alive || !r.behaviour->isActiveAndEnabled()) continue;
                // An object on its way out hears nothing more while the frame's removals run.
                if (removal && r.behaviour->gameObject().pendingRemoval()) continue;
                if (ev.kind != TriggerEvent::Kind::Exit && !triggers_->touching(ev.pair)) break;
                world.guarded(*r.behaviour, hookName(ev.kind), [&] { call(*r.behaviour, ev.kind, other); });
            }
        }
    }
}

void PhysicsWorld::bodyEnabled(Rigidbody2D& body) {
    sim_->addBody(body);
}
void PhysicsWorld::bodyDisabled(Rigidbody2D& body) {
    sim_->removeBody(body);
}
void PhysicsWorld::bodySettingsChanged(Rigidbody2D& body) {
    sim_->configureBody(body);
}
void PhysicsWorld::colliderEnabled(Collider2D& c) {
    sim_->addCollider(c);
}

void PhysicsWorld::colliderDisabled(Collider2D& c) {
    // Read the state and collect the exits first, then take the collider out, and run hooks last,
    // when both tracker and simulation already agree that it is gone.
    bool removal = c.gameObject().pendingRemoval();
    std::vector<TriggerEvent> exits = triggers_->drop(c);
    sim_->removeCollider(c);
    deliver(exits, removal);
}

void PhysicsWorld::colliderForgotten(Collider2D& c) {
    // The returned exits are discarded on purpose: the pairs end silently.
    triggers_->drop(c);
    sim_->removeCollider(c);
}

void PhysicsWorld::colliderShapeChanged(Collider2D& c) {
    sim_->rebuildCollider(c);
}
void PhysicsWorld::colliderTriggerChanged(Collider2D& c) {
    sim_->updateSensor(c);
}

} // namespace triada
