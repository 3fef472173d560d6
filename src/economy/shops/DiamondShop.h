#pragma once

#include "economy/shops/AbilityShop.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Text;

// Art's two diamond abilities: the wave button (slot 1) and doubled shots (slot 2), flag 1
// while running. A game level's hero and bullets load the stored flags into it before reading
// them. Here it keeps its flags and the wallets: loads them on start, shows which abilities run
// and stores them every frame. Buying and the countdown arrive with the diamond shops work.
class DiamondShop : public AbilityShop {
public:
    float timeStartDiamond = kIdleSeconds;
    float timeStartDiamond2 = kIdleSeconds;
    Ref<Text> timerTextDiamond;
    Ref<Text> timerTextDiamond2;
    Ref<GameObject> timerText11Diamond;
    Ref<GameObject> timerText11Diamond2;
    bool timerRunningDiamond = false;
    bool timerRunningDiamond2 = false;
    int timerRunninDiamond = 0;
    int timerRunninDiamond2 = 0;
    Ref<GameObject> ButtonDiamond;
    Ref<GameObject> ButtonDiamond2;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
