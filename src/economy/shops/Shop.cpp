#include "economy/shops/Shop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/Money.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

const std::array<TimedSlot<Shop>, 3> Shop::kSlots = {{
    {"ButtonTimer", 50, save_keys::kShopBoost1, save_keys::kShopBoost1Seconds, &Shop::timerRunnin,
     &Shop::timeStart, &Shop::timerRunning, &Shop::timerText, &Shop::timerText11, nullptr},
    {"ButtonTimer1", 50, save_keys::kShopBoost2, save_keys::kShopBoost2Seconds, &Shop::timerRunnin1,
     &Shop::timeStart1, &Shop::timerRunning1, &Shop::timerText1, &Shop::timerText21, nullptr},
    {"ButtonTimer2", 50, save_keys::kShopBoost3, save_keys::kShopBoost3Seconds, &Shop::timerRunnin2,
     &Shop::timeStart2, &Shop::timerRunning2, &Shop::timerText2, &Shop::timerText31, nullptr},
}};

// Money here is the member, which hides the class of the same name. The price comes straight off
// the wallet: 120 coins buy two boosts, and the 20 left do not pay for a third.
int& Shop::purse() { return Money->money; }

void Shop::describe(TypeRegistry& r) {
    r.add<Shop>("Shop", [](TypeRegistry::Builder<Shop>& b) {
        b.field("timeStart", &Shop::timeStart)
            .field("timeStart1", &Shop::timeStart1)
            .field("timeStart2", &Shop::timeStart2)
            .field("timerText", &Shop::timerText)
            .field("timerText1", &Shop::timerText1)
            .field("timerText2", &Shop::timerText2)
            .field("timerText11", &Shop::timerText11)
            .field("timerText21", &Shop::timerText21)
            .field("timerText31", &Shop::timerText31)
            .field("timerRunning", &Shop::timerRunning)
            .field("timerRunning1", &Shop::timerRunning1)
            .field("timerRunning2", &Shop::timerRunning2)
            .field("timerRunnin", &Shop::timerRunnin)
            .field("timerRunnin1", &Shop::timerRunnin1)
            .field("timerRunnin2", &Shop::timerRunnin2)
            .field("Money", &Shop::Money);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
