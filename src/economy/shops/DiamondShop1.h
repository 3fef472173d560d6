#pragma once

#include "economy/shops/AbilityShop.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Text;

// Kira's two diamond abilities: the speed-burst button (4 diamonds) and doubled shots (5
// diamonds), 600 s each, counted and stored like Art's; also changes diamonds into coins.
class DiamondShop1 : public AbilityShop {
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

    void start() override;
    void update() override;
    // Buys ability `slot` (0-based, in the order of the buy operations).
    void buy(size_t slot);

    static void describe(TypeRegistry& r);
};

} // namespace triada
