/*
 * Registers the six level fields under their own names and holds no logic: the values come from
 * whoever loads them, and stay 0 until then.
 */
#include "economy/shops/Amplification3.h"

namespace triada {

void Amplification3::describe(TypeRegistry& r) {
    r.add<Amplification3>("Amplification3", [](TypeRegistry::Builder<Amplification3>& b) {
        b.field("FSkill", &Amplification3::FSkill)
            .field("FSkillBull1", &Amplification3::FSkillBull1)
            .field("FSkillBull2", &Amplification3::FSkillBull2)
            .field("FSkillBull3", &Amplification3::FSkillBull3)
            .field("FSkillBull4", &Amplification3::FSkillBull4)
            .field("FSkillBull5", &Amplification3::FSkillBull5);
    });
}

} // namespace triada
