#include "economy/shops/RoundsShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"

#include <array>

namespace triada {

// Slot 5 keeps flag and seconds in memory only, so it ends when the scene is left.
const std::array<TimedSlot<RoundsShop>, 2> RoundsShop::kSlots = {{
    {"ButtonTimer4", 75, save_keys::kShop1Boost1, save_keys::kShop1Boost1Seconds, &RoundsShop::timerRunnin4,
     &RoundsShop::timeStart4, &RoundsShop::timerRunning4, &RoundsShop::timerText4, &RoundsShop::timerText41,
     nullptr},
    {"ButtonTimer5",
     75,
     {},
     {},
     &RoundsShop::timerRunnin5,
     &RoundsShop::timeStart5,
     &RoundsShop::timerRunning5,
     &RoundsShop::timerText5,
     &RoundsShop::timerText51,
     nullptr},
}};

int& RoundsShop::purse() {
    return Money->money;
}

void RoundsShop::describe(TypeRegistry& r) {
    r.add<RoundsShop>("Shop1", [](TypeRegistry::Builder<RoundsShop>& b) {
        b.field("timeStart4", &RoundsShop::timeStart4)
            .field("timerText4", &RoundsShop::timerText4)
            .field("timerText41", &RoundsShop::timerText41)
            .field("timerRunning4", &RoundsShop::timerRunning4)
            .field("timerRunnin4", &RoundsShop::timerRunnin4)
            .field("timeStart5", &RoundsShop::timeStart5)
            .field("timerText5", &RoundsShop::timerText5)
            .field("timerText51", &RoundsShop::timerText51)
            .field("timerRunning5", &RoundsShop::timerRunning5)
            .field("timerRunnin5", &RoundsShop::timerRunnin5)
            .field("Money", &RoundsShop::Money);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
