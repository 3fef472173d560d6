/*
 * Shared base for the physics tests: it starts an engine with a PhysicsWorld and offers small
 * builders for objects, bodies, colliders and contact probes. A test builds its scene, calls
 * steps() to advance the simulation and then reads positions, queries or contacts. Probes made
 * with probe() write into the fixture's one journal, and take() hands over what has gathered there
 * and leaves it empty.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/MemoryPreferencesStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace triada::testing {

// Writes every trigger contact of its object as "<self> enter <other>" into a shared journal;
// `react` lets a test act from inside a contact.
class ContactProbe : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    // Runs after the journal entry is written, so the entry is there whatever the callback does.
    // An empty function is skipped.
    std::function<void(const std::string& what, Collider2D& other)> react;

    void onTriggerEnter(Collider2D& other) override { note("enter", other); }
    void onTriggerStay(Collider2D& other) override { note("stay", other); }
    void onTriggerExit(Collider2D& other) override { note("exit", other); }

private:
    void note(const std::string& what, Collider2D& other) {
        if (journal) journal->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
        if (react) react(what, other);
    }
};

// A bare engine with the physics module and types; objects are built in code.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : engine(types(), prefs) {
        // The engine takes ownership of the module; physics is a borrowed pointer and is valid
        // only while the engine lives.
        physics = &engine.addModule(std::make_unique<PhysicsWorld>(engine));
    }

    static TypeRegistry& types() {
        // Built on first use, shared by later fixtures in the same process and never deleted. A
        // change made by one test would therefore reach the ones after it.
        static TypeRegistry* t = [] {
            auto* r = new TypeRegistry;
            r->add<Transform>("Transform");
            r->add<ContactProbe>("ContactProbe");
            registerPhysicsTypes(*r);
            return r;
        }();
        return *t;
    }

    GameObject& object(const std::string& name, Vec2 pos, int layer = 0, Transform* parent = nullptr) {
        GameObject& g = engine.world().create(name, parent);
        g.setLayer(layer);
        g.transform().setPosition(Vec3(pos, 0.0f));
        return g;
    }
    Rigidbody2D& body(GameObject& g, BodyType type = BodyType::Dynamic) {
        auto& rb = g.addComponent<Rigidbody2D>();
        rb.setBodyType(type);
        return rb;
    }
    // Each call adds another collider, so two calls on one object give it two shapes.
    BoxCollider2D& box(GameObject& g, Vec2 size, bool trigger = false) {
        auto& c = g.addComponent<BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    CircleCollider2D& circle(GameObject& g, float radius, bool trigger = false) {
        auto& c = g.addComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }
    ContactProbe& probe(GameObject& g) {
        auto& p = g.addComponent<ContactProbe>();
        p.journal = &journal;
        return p;
    }
    // A wide static floor whose top is at y = 0.
    GameObject& ground(float width = 40.0f, int layer = 0) {
        // The centre at -0.5 plus half the height of 1 puts the top at 0.
        GameObject& g = object("Ground", Vec2(0, -0.5f), layer);
        box(g, Vec2(width, 1.0f));
        return g;
    }
    void steps(int n) {
        // The tests' sums count one physics step of 0.02 s per frame, so steps(50) is one second.
        for (int i = 0; i < n; ++i)
            engine.frame(0.02);
    }
    Vec2 pos(GameObject& g) { return Vec2(g.transform().position()); }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    MemoryPreferencesStore prefs;
    Engine engine;
    PhysicsWorld* physics = nullptr;
    std::vector<std::string> journal;
};

} // namespace triada::testing
