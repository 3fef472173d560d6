#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Kira's diamond abilities as a game level sees them: the speed-burst ability read by the hero
// and the doubled-shot ability read by her bullets, each loaded from its stored flag first.
// The shop's purchases and countdowns arrive with the diamond shops work.
class DiamondShop1 : public Behaviour {
public:
    int timerRunninDiamondk = 0;
    int timerRunninDiamond2k = 0;

    static void describe(TypeRegistry& r);
};

} // namespace triada
