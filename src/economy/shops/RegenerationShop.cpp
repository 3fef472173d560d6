/*
 * Defines one timed boost paid in diamonds and registers it, together with the diamond exchanges,
 * under the data name AllAbilites.
 */
#include "economy/shops/RegenerationShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "shared/wallets/DiamondWallet.h"

#include <array>

namespace triada {

using A = RegenerationShop;

// The price is 3, so a wallet of 3 is emptied and one of 2 is refused. The seconds have their own
// key beside the flag, which lets a countdown resume from its stored value.
const std::array<TimedSlot<RegenerationShop>, 1> RegenerationShop::kSlots = {{
    {"ButtonTimerDiamond111", 3, save_keys::kAbilityBoost, save_keys::kAbilityBoostSeconds,
     &A::timerRunninDiamond3, &A::timeStartDiamond3, &A::timerRunningDiamond3, &A::timerTextDiamond3,
     &A::timerText11Diamond3, &A::ButtonDiamond3},
}};

// Hands out the wallet's own count, which buying lowers in place; Diamond must already be set.
int& RegenerationShop::purse() {
    return Diamond->diam;
}

void RegenerationShop::describe(TypeRegistry& r) {
    r.add<A>("AllAbilites", [](TypeRegistry::Builder<A>& b) {
        b.field("timeStartDiamond3", &A::timeStartDiamond3)
            .field("timerTextDiamond3", &A::timerTextDiamond3)
            .field("timerText11Diamond3", &A::timerText11Diamond3)
            .field("timerRunningDiamond3", &A::timerRunningDiamond3)
            .field("timerRunninDiamond3", &A::timerRunninDiamond3)
            .field("ButtonDiamond3", &A::ButtonDiamond3);
        boost_slots::describeBuys(b, kSlots);
        describeExchanges(b);
    });
}

} // namespace triada
