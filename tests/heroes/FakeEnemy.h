#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

#include <vector>

namespace triada::testing {

// Stands in for an enemy kind in these tests: registered under the kind's name with the damage
// entry points, it records every hit it takes.
class FakeEnemy : public Behaviour {
public:
    std::vector<int> melee;       // TakeDamage
    std::vector<int> projectiles; // TakeDamage1

    void TakeDamage(int d) { melee.push_back(d); }
    void TakeDamage1(int d) { projectiles.push_back(d); }

    // Registers the stand-in as `kind` in the fixture's registry (once per kind).
    template <class Kind = FakeEnemy> static void registerAs(TypeRegistry& r, const char* kind) {
        if (const TypeInfo* t = r.find(kind); t && t->cppType == typeid(Kind)) return;
        r.add<Kind>(kind, [](TypeRegistry::Builder<Kind>& b) {
            b.method("TakeDamage", &FakeEnemy::TakeDamage).method("TakeDamage1", &FakeEnemy::TakeDamage1);
        });
    }
};

// A second kind, for objects that carry two enemy behaviours.
class FakeSlug : public FakeEnemy {};

} // namespace triada::testing
