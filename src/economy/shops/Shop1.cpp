#include "economy/shops/Shop1.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/Money.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

// Slot 5 keeps flag and seconds in memory only, so it ends when the scene is left.
const std::array<TimedSlot<Shop1>, 2> Shop1::kSlots = {{
    {"ButtonTimer4", 75, save_keys::kShop1Boost1, save_keys::kShop1Boost1Seconds, &Shop1::timerRunnin4,
     &Shop1::timeStart4, &Shop1::timerRunning4, &Shop1::timerText4, &Shop1::timerText41, nullptr},
    {"ButtonTimer5",
     75,
     {},
     {},
     &Shop1::timerRunnin5,
     &Shop1::timeStart5,
     &Shop1::timerRunning5,
     &Shop1::timerText5,
     &Shop1::timerText51,
     nullptr},
}};

int& Shop1::purse() { return Money->money; }

void Shop1::describe(TypeRegistry& r) {
    r.add<Shop1>("Shop1", [](TypeRegistry::Builder<Shop1>& b) {
        b.field("timeStart4", &Shop1::timeStart4)
            .field("timerText4", &Shop1::timerText4)
            .field("timerText41", &Shop1::timerText41)
            .field("timerRunning4", &Shop1::timerRunning4)
            .field("timerRunnin4", &Shop1::timerRunnin4)
            .field("timeStart5", &Shop1::timeStart5)
            .field("timerText5", &Shop1::timerText5)
            .field("timerText51", &Shop1::timerText51)
            .field("timerRunning5", &Shop1::timerRunning5)
            .field("timerRunnin5", &Shop1::timerRunnin5)
            .field("Money", &Shop1::Money);
        // The index passed to buy is the table position, not the number in the name: ButtonTimer4
        // buys slot 0 and ButtonTimer5 slot 1.
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
