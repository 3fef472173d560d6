#pragma once

#include "economy/shops/PermanentShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

// Three permanent boosts for Art (damage, health, shield), flag 2 once owned, given without
// payment and never taken back.
class ArtPermanentBoosts : public PermanentShop<ArtPermanentBoosts> {
public:
    Ref<GameObject> timerText11;
    bool timer1Running = false;
    int timerRunnin6 = 0;
    Ref<GameObject> a;
    Ref<GameObject> timerText21;
    bool timer2Running1 = false;
    int timerRunnin7 = 0;
    Ref<GameObject> b;
    Ref<GameObject> timerText31;
    bool timer3Running2 = false;
    int timerRunnin8 = 0;
    Ref<GameObject> c;

    static const std::array<PermanentSlot<ArtPermanentBoosts>, 3> kSlots;

    // Its slots are free: nothing is paid.
    int& purse() { return nothing_; }

    static void describe(TypeRegistry& r);

private:
    int nothing_ = 0;
};

} // namespace triada
