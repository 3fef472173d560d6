#pragma once

#include "economy/shops/AbilityShop.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Text;

// The regeneration ability every hero reads (flag 1 while running), and the coin exchange.
// Here it keeps its flag: loads the wallets and the flag on start, shows whether the ability
// runs and stores the flag every frame. Buying, the exchange and the countdown arrive with the
// diamond shops work.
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

    static void describe(TypeRegistry& r);
};

} // namespace triada
