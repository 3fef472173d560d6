#pragma once

#include "economy/shops/PermanentShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

class CoinWallet;

// Two permanent purchases at 500 coins each, flag 2 once owned; nothing else in the game reads
// them.
class IdlePurchases : public PermanentShop<IdlePurchases> {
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
    Ref<::triada::CoinWallet> Money;

    static const std::array<PermanentSlot<IdlePurchases>, 2> kSlots;

    // What its priced slots are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
