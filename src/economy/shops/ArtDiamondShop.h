#pragma once

#include "economy/shops/TimedShop.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Text;

// Art's two diamond abilities: the wave button (slot 1, 4 diamonds) and doubled shots (slot 2,
// 5 diamonds), flag 1 for 600 s of game time while a scene with this shop runs; the seconds
// left are stored every frame. A game level's hero and bullets load the stored flags into it.
class ArtDiamondShop : public TimedShop<ArtDiamondShop, AbilityShop> {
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

    static constexpr TimedShopKind kKind{AbilityShop::kIdleSeconds, 2, true};
    static const std::array<TimedSlot<ArtDiamondShop>, 2> kSlots;

    // What its boosts are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
