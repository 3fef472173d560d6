#pragma once

#include "economy/shops/TimedShop.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Text;

// The regeneration ability every hero reads (3 diamonds, flag 1 for 600 s of game time while a
// scene with this shop runs, the seconds stored every frame), and the coin exchange.
class RegenerationShop : public TimedShop<RegenerationShop, AbilityShop> {
public:
    float timeStartDiamond3 = kIdleSeconds;
    Ref<Text> timerTextDiamond3;
    Ref<GameObject> timerText11Diamond3;
    bool timerRunningDiamond3 = false;
    int timerRunninDiamond3 = 0;
    Ref<GameObject> ButtonDiamond3;

    // Unlike the other diamond shops it does not store the wallets.
    static constexpr TimedShopKind kKind{AbilityShop::kIdleSeconds, 1, false};
    static const std::array<TimedSlot<RegenerationShop>, 1> kSlots;

    // What its boosts are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
