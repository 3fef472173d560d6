#include "economy/shops/Shop1.h"

#include "economy/shops/BoostSlots.h"
#include "economy/wallets/Money.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

namespace {
// Slot 5 keeps flag and seconds in memory only, so it ends when the scene is left.
constexpr std::array<TimedSlot<Shop1>, 2> kSlots = {{
    {"ButtonTimer4", 75, "timerRunnin4", "timeStart4", &Shop1::timerRunnin4, &Shop1::timeStart4,
     &Shop1::timerRunning4, &Shop1::timerText4, &Shop1::timerText41, nullptr},
    {"ButtonTimer5", 75, nullptr, nullptr, &Shop1::timerRunnin5, &Shop1::timeStart5, &Shop1::timerRunning5,
     &Shop1::timerText5, &Shop1::timerText51, nullptr},
}};
} // namespace

void Shop1::start() {
    boost_slots::loadFlags<Shop1, TimedSlot<Shop1>>(*this, prefs(), kSlots);
    boost_slots::showSeconds(*this, kSlots[0]);
}

void Shop1::update() {
    boost_slots::showTimed<Shop1>(*this, kSlots);
    boost_slots::countDown<Shop1>(*this, kSlots, kIdleSeconds, time().deltaTime(), prefs());
}

void Shop1::buy(size_t slot) { boost_slots::buyTimed(*this, kSlots[slot], kIdleSeconds, Money->money); }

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
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
