/*
 * Describes two coin-priced permanent purchases as a slot table and leaves loading, display and
 * storing to PermanentShop. A buy sets a slot's flag to 2, and the next update shows that and
 * stores it.
 */
#include "economy/shops/IdlePurchases.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/CoinWallet.h"

#include <array>

namespace triada {

// At 500 coins each, a purse of 499 is refused and one of exactly 500 is left at 0.
const std::array<PermanentSlot<IdlePurchases>, 2> IdlePurchases::kSlots = {{
    {"ButtonTim", IdlePurchases::kPrice, save_keys::kOwnedPurchase1, &IdlePurchases::timerRunnin77,
     &IdlePurchases::timer1Running, &IdlePurchases::timerText77, &IdlePurchases::t},
    {"ButtonTim3", IdlePurchases::kPrice, save_keys::kOwnedPurchase2, &IdlePurchases::timerRunnin88,
     &IdlePurchases::timer3Running, &IdlePurchases::timerText88, &IdlePurchases::d},
}};

// A reference, so the price comes straight off the wallet's money; Money must be set first.
int& IdlePurchases::purse() {
    return Money->money;
}

void IdlePurchases::describe(TypeRegistry& r) {
    r.add<IdlePurchases>("a", [](TypeRegistry::Builder<IdlePurchases>& b) {
        b.field("timerText77", &IdlePurchases::timerText77)
            .field("timer1Running", &IdlePurchases::timer1Running)
            .field("timerRunnin77", &IdlePurchases::timerRunnin77)
            .field("t", &IdlePurchases::t)
            .field("timerText88", &IdlePurchases::timerText88)
            .field("timer3Running", &IdlePurchases::timer3Running)
            .field("timerRunnin88", &IdlePurchases::timerRunnin88)
            .field("d", &IdlePurchases::d)
            .field("Money", &IdlePurchases::Money);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
