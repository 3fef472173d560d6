#pragma once

#include "economy/shops/AbilityShop.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Text;

// The regeneration ability every hero reads (3 diamonds, flag 1 for 600 s of game time while a
// scene with this shop runs, the seconds stored every frame), and the coin exchange.
class AllAbilites : public AbilityShop {
public:
    float timeStartDiamond3 = kIdleSeconds;
    Ref<Text> timerTextDiamond3;
    Ref<GameObject> timerText11Diamond3;
    bool timerRunningDiamond3 = false;
    int timerRunninDiamond3 = 0;
    Ref<GameObject> ButtonDiamond3;

    void start() override;
    void update() override;
    // Buys the ability (slot 0).
    void buy(size_t slot);

    static void describe(TypeRegistry& r);
};

} // namespace triada
