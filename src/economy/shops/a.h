#pragma once

#include "economy/shops/PermanentShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

class Money;

// Two permanent purchases at 500 coins each, flag 2 once owned; nothing else in the game reads
// them.
class a : public PermanentShop<a> {
public:
    static constexpr int kPrice = 500;

    Ref<GameObject> timerText77;
    bool timer1Running = false;
    int timerRunnin77 = 0;
    Ref<GameObject> t;
    Ref<GameObject> timerText88;
    bool timer3Running = false;
    int timerRunnin88 = 0;
    Ref<GameObject> d;
    Ref<::triada::Money> Money;

    static const std::array<PermanentSlot<a>, 2> kSlots;

    // What its priced slots are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
