#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Kira's gun upgrade holder. In a game level the Kira bullets load the stored level ("KSkill")
// into it before they use it; the upgrade shop's rows arrive with the upgrades work.
class Amplification1 : public Behaviour {
public:
    int KSkill = 0;

    static void describe(TypeRegistry& r);
};

} // namespace triada
