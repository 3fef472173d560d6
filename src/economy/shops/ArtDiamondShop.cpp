/*
 * Sets up two diamond-paid boosts for the timed shop base. Each row of kSlots joins an action
 * name, a price, two save keys and the members that hold that boost's state, while purse tells the
 * base which count to charge. describe registers the same members as fields and the rows as buy
 * actions.
 */
#include "economy/shops/ArtDiamondShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "shared/wallets/DiamondWallet.h"

#include <array>

namespace triada {

using D = ArtDiamondShop;

// The entries are positional, and the members of one row must belong together: row 0 uses the
// names without a number, row 1 those ending in 2. A mixed row would make one boost change the
// other's state.
const std::array<TimedSlot<ArtDiamondShop>, 2> ArtDiamondShop::kSlots = {{
    {"ButtonTimerDiamond", 4, save_keys::kDiamondBoost1, save_keys::kDiamondBoost1Seconds,
     &D::timerRunninDiamond, &D::timeStartDiamond, &D::timerRunningDiamond, &D::timerTextDiamond,
     &D::timerText11Diamond, &D::ButtonDiamond},
    {"ButtonTimerDiamond2", 5, save_keys::kDiamondBoost2, save_keys::kDiamondBoost2Seconds,
     &D::timerRunninDiamond2, &D::timeStartDiamond2, &D::timerRunningDiamond2, &D::timerTextDiamond2,
     &D::timerText11Diamond2, &D::ButtonDiamond2},
}};

int& ArtDiamondShop::purse() {
    return Diamond->diam;
}

void ArtDiamondShop::describe(TypeRegistry& r) {
    // Registered as "DiamondShop", not under the class name.
    r.add<D>("DiamondShop", [](TypeRegistry::Builder<D>& b) {
        b.field("timeStartDiamond", &D::timeStartDiamond)
            .field("timeStartDiamond2", &D::timeStartDiamond2)
            .field("timerTextDiamond", &D::timerTextDiamond)
            .field("timerTextDiamond2", &D::timerTextDiamond2)
            .field("timerText11Diamond", &D::timerText11Diamond)
            .field("timerText11Diamond2", &D::timerText11Diamond2)
            .field("timerRunningDiamond", &D::timerRunningDiamond)
            .field("timerRunningDiamond2", &D::timerRunningDiamond2)
            .field("timerRunninDiamond", &D::timerRunninDiamond)
            .field("timerRunninDiamond2", &D::timerRunninDiamond2)
            .field("ButtonDiamond", &D::ButtonDiamond)
            .field("ButtonDiamond2", &D::ButtonDiamond2);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
