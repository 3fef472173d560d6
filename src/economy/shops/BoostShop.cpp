/*
 * Supplies the timed shop base with three boosts that cost 50 coins each. A row of kSlots leads
 * from the button's action to the save keys and to the members for the flag, the seconds left, the
 * running mark and the labels. Payment goes through purse, so the coin wallet in Money must be set
 * before a boost is bought.
 */
#include "economy/shops/BoostShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"

#include <array>

namespace triada {

// The last entry is null because this class has no button object for its boosts. The suffixes
// differ within a row: the second uses timerText1 for the text but timerText21 for the object, the
// third timerText2 and timerText31.
const std::array<TimedSlot<BoostShop>, 3> BoostShop::kSlots = {{
    {"ButtonTimer", 50, save_keys::kShopBoost1, save_keys::kShopBoost1Seconds, &BoostShop::timerRunnin,
     &BoostShop::timeStart, &BoostShop::timerRunning, &BoostShop::timerText, &BoostShop::timerText11,
     nullptr},
    {"ButtonTimer1", 50, save_keys::kShopBoost2, save_keys::kShopBoost2Seconds, &BoostShop::timerRunnin1,
     &BoostShop::timeStart1, &BoostShop::timerRunning1, &BoostShop::timerText1, &BoostShop::timerText21,
     nullptr},
    {"ButtonTimer2", 50, save_keys::kShopBoost3, save_keys::kShopBoost3Seconds, &BoostShop::timerRunnin2,
     &BoostShop::timeStart2, &BoostShop::timerRunning2, &BoostShop::timerText2, &BoostShop::timerText31,
     nullptr},
}};

int& BoostShop::purse() {
    // Returned by reference, so a charge of 50 on 120 coins leaves 70 in the wallet itself.
    return Money->money;
}

void BoostShop::describe(TypeRegistry& r) {
    r.add<BoostShop>("Shop", [](TypeRegistry::Builder<BoostShop>& b) {
        b.field("timeStart", &BoostShop::timeStart)
            .field("timeStart1", &BoostShop::timeStart1)
            .field("timeStart2", &BoostShop::timeStart2)
            .field("timerText", &BoostShop::timerText)
            .field("timerText1", &BoostShop::timerText1)
            .field("timerText2", &BoostShop::timerText2)
            .field("timerText11", &BoostShop::timerText11)
            .field("timerText21", &BoostShop::timerText21)
            .field("timerText31", &BoostShop::timerText31)
            .field("timerRunning", &BoostShop::timerRunning)
            .field("timerRunning1", &BoostShop::timerRunning1)
            .field("timerRunning2", &BoostShop::timerRunning2)
            .field("timerRunnin", &BoostShop::timerRunnin)
            .field("timerRunnin1", &BoostShop::timerRunnin1)
            .field("timerRunnin2", &BoostShop::timerRunnin2)
            .field("Money", &BoostShop::Money);
        // Uses the same table as the countdowns, so a new row also gains its buy action here.
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
