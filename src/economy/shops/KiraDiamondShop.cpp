/*
 * Binds Kira's two timed slots to their keys and members, and registers them with their buy
 * operations and the diamond exchanges. The TimedShop base is given the class and finds the table
 * and the purse in it.
 */
#include "economy/shops/KiraDiamondShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "shared/wallets/DiamondWallet.h"

#include <array>

namespace triada {

using D = KiraDiamondShop;

// With 5 diamonds, buying the first slot leaves 1, too few for the second at 5. Each slot has its
// own flag and seconds keys, so the two countdowns are stored independently.
const std::array<TimedSlot<KiraDiamondShop>, 2> KiraDiamondShop::kSlots = {{
    {"ButtonTimerDiamond", 4, save_keys::kKiraDiamondBoost1, save_keys::kKiraDiamondBoost1Seconds,
     &D::timerRunninDiamondk, &D::timeStartDiamondk, &D::timerRunningDiamondk, &D::timerTextDiamondk,
     &D::timerText11Diamondk, &D::ButtonDiamondk},
    {"ButtonTimerDiamond2", 5, save_keys::kKiraDiamondBoost2, save_keys::kKiraDiamondBoost2Seconds,
     &D::timerRunninDiamond2k, &D::timeStartDiamond2k, &D::timerRunningDiamond2k, &D::timerTextDiamond2k,
     &D::timerText11Diamond2k, &D::ButtonDiamond2k},
}};

// Buying subtracts through this reference, so Diamond must be set by then.
int& KiraDiamondShop::purse() {
    return Diamond->diam;
}

void KiraDiamondShop::describe(TypeRegistry& r) {
    r.add<D>("DiamondShop1", [](TypeRegistry::Builder<D>& b) {
        b.field("timeStartDiamondk", &D::timeStartDiamondk)
            .field("timerTextDiamondk", &D::timerTextDiamondk)
            .field("timerText11Diamondk", &D::timerText11Diamondk)
            .field("timerRunningDiamondk", &D::timerRunningDiamondk)
            .field("timerRunninDiamondk", &D::timerRunninDiamondk)
            .field("ButtonDiamondk", &D::ButtonDiamondk)
            .field("timeStartDiamond2k", &D::timeStartDiamond2k)
            .field("timerTextDiamond2k", &D::timerTextDiamond2k)
            .field("timerText11Diamond2k", &D::timerText11Diamond2k)
            .field("timerRunningDiamond2k", &D::timerRunningDiamond2k)
            .field("timerRunninDiamond2k", &D::timerRunninDiamond2k)
            .field("ButtonDiamond2k", &D::ButtonDiamond2k);
        // Each operation carries its index in kSlots, so reordering the table also changes which
        // slot a given buy index means.
        boost_slots::describeBuys(b, kSlots);
        describeExchanges(b);
    });
}

} // namespace triada
