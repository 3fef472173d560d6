#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Fill's upgrade holder: the shot level shared by every ball and one level per ball kind. In a
// game level each ball loads the stored levels it uses into it before reading them; the upgrade
// shop's rows arrive with the upgrades work.
class Amplification3 : public Behaviour {
public:
    int FSkill = 0;
    int FSkillBull1 = 0;
    int FSkillBull2 = 0;
    int FSkillBull3 = 0;
    int FSkillBull4 = 0;
    int FSkillBull5 = 0;

    static void describe(TypeRegistry& r);
};

} // namespace triada
