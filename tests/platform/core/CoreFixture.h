/*
 * Gives the core tests an engine on an in-memory preferences store and a behaviour that records
 * its hooks as "id:hook". A test makes objects through probe(), steps time with frames() and
 * compares the journal, whose order is the order of the calls. The type registry is shared by the
 * tests of a process, while the engine, store and journal are new for each test.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/MemoryPreferencesStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace triada::testing {

// A behaviour that writes what happens to it into a shared journal.
class Probe : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string id;
    int updates = 0;
    int pings = 0;

    void note(const std::string& what) {
        // addComponent on an active object wakes the behaviour before a journal can be set, so
        // that first awake goes unrecorded.
        if (journal) journal->push_back(id + ":" + what);
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { ++updates; }
    void onDestroy() override { note("destroy"); }
    void Ping() {
        ++pings;
        note("ping");
    }
};

// A bare engine with an in-memory store and the Probe type.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() : engine(types(), prefs) {}
    static TypeRegistry& types() {
        // Built on first use and kept until the process ends, so a type added by one test is still
        // registered in the next.
        static TypeRegistry* t = [] {
            auto* r = new TypeRegistry;
            r->add<Transform>("Transform");
            r->add<Probe>("Probe", [](TypeRegistry::Builder<Probe>& b) {
                b.field("id", &Probe::id).method("Ping", &Probe::Ping);
            });
            return r;
        }();
        return *t;
    }
    Probe& probe(const std::string& name, GameObject** out = nullptr) {
        GameObject& g = engine.world().create(name);
        auto& p = g.addComponent<Probe>();
        p.journal = &journal;
        p.id = name;
        if (out) *out = &g;
        return p;
    }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    MemoryPreferencesStore prefs;
    Engine engine;
    std::vector<std::string> journal;
};

} // namespace triada::testing
