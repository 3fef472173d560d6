/*
 * Registers the level field by name, so it can be set from outside the class.
 */
#include "economy/shops/Amplification1.h"

namespace triada {

void Amplification1::describe(TypeRegistry& r) {
    r.add<Amplification1>("Amplification1", [](TypeRegistry::Builder<Amplification1>& b) {
        b.field("KSkill", &Amplification1::KSkill);
    });
}

} // namespace triada
