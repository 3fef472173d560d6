#pragma once

#include "economy/shops/PermanentShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

// Two permanent boosts (Art's rounds; doubled Kira and Fill shots), flag 2 once owned, given
// without payment and never taken back.
class PermanentShotBoosts : public PermanentShop<PermanentShotBoosts> {
public:
    Ref<GameObject> timerText11;
    bool timer1Running = false;
    int timerRunnin9 = 0;
    Ref<GameObject> a;
    Ref<GameObject> timerText21;
    bool timer2Running1 = false;
    int timerRunnin10 = 0;
    Ref<GameObject> b;

    static const std::array<PermanentSlot<PermanentShotBoosts>, 2> kSlots;

    // Its slots are free: nothing is paid.
    int& purse() { return nothing_; }

    static void describe(TypeRegistry& r);

private:
    int nothing_ = 0;
};

} // namespace triada
