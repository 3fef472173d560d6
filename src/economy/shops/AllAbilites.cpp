/*
 * Describes a single timed ability as a table row, so that the shared slot code can work on this
 * shop's members through pointers. The row supplies the price and save keys, purse supplies the
 * count to pay from, and describe turns the row and the inherited exchanges into actions.
 */
#include "economy/shops/AllAbilites.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/Diam.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

using A = AllAbilites;

const std::array<TimedSlot<AllAbilites>, 1> AllAbilites::kSlots = {{
    {"ButtonTimerDiamond111", 3, save_keys::kAbilityBoost, save_keys::kAbilityBoostSeconds,
     &A::timerRunninDiamond3, &A::timeStartDiamond3, &A::timerRunningDiamond3, &A::timerTextDiamond3,
     &A::timerText11Diamond3, &A::ButtonDiamond3},
}};

// A reference, so a charge changes the wallet itself; Diamond must be set by then.
int& AllAbilites::purse() { return Diamond->diam; }

void AllAbilites::describe(TypeRegistry& r) {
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
