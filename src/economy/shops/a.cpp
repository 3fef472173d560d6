#include "economy/shops/a.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/Money.h"

#include <array>

namespace triada {

const std::array<PermanentSlot<a>, 2> a::kSlots = {{
    {"ButtonTim", a::kPrice, save_keys::kOwnedPurchase1, &a::timerRunnin77, &a::timer1Running,
     &a::timerText77, &a::t},
    {"ButtonTim3", a::kPrice, save_keys::kOwnedPurchase2, &a::timerRunnin88, &a::timer3Running,
     &a::timerText88, &a::d},
}};

// Returned by reference, so a price taken off by the caller changes the wallet's own counter,
// which the wallet stores on its next update.
int& a::purse() { return Money->money; }

void a::describe(TypeRegistry& r) {
    r.add<a>("a", [](TypeRegistry::Builder<a>& b) {
        b.field("timerText77", &a::timerText77)
            .field("timer1Running", &a::timer1Running)
            .field("timerRunnin77", &a::timerRunnin77)
            .field("t", &a::t)
            .field("timerText88", &a::timerText88)
            .field("timer3Running", &a::timer3Running)
            .field("timerRunnin88", &a::timerRunnin88)
            .field("d", &a::d)
            .field("Money", &a::Money);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
