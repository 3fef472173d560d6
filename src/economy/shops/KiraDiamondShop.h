#pragma once

#include "economy/shops/TimedShop.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Text;

// Kira's two diamond abilities: the speed-burst button (4 diamonds) and doubled shots (5
// diamonds), 600 s each, counted and stored like Art's; also changes diamonds into coins.
class KiraDiamondShop : public TimedShop<KiraDiamondShop, AbilityShop> {
public:
    float timeStartDiamondk = kIdleSeconds;
    Ref<Text> timerTextDiamondk;
    Ref<GameObject> timerText11Diamondk;
    bool timerRunningDiamondk = false;
    int timerRunninDiamondk = 0;
    Ref<GameObject> ButtonDiamondk;
    float timeStartDiamond2k = kIdleSeconds;
    Ref<Text> timerTextDiamond2k;
    Ref<GameObject> timerText11Diamond2k;
    bool timerRunningDiamond2k = false;
    int timerRunninDiamond2k = 0;
    Ref<GameObject> ButtonDiamond2k;

    static constexpr TimedShopKind kKind{AbilityShop::kIdleSeconds, 2, true};
    static const std::array<TimedSlot<KiraDiamondShop>, 2> kSlots;

    // What its boosts are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
