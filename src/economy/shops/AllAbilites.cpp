#include "economy/shops/AllAbilites.h"

#include "economy/shops/BoostSlots.h"
#include "economy/wallets/Diam.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

namespace {
using A = AllAbilites;
constexpr std::array<TimedSlot<A>, 1> kSlots = {{
    {"ButtonTimerDiamond111", 3, "timerRunninDiamond3", "timeStartDiamond3", &A::timerRunninDiamond3,
     &A::timeStartDiamond3, &A::timerRunningDiamond3, &A::timerTextDiamond3, &A::timerText11Diamond3,
     &A::ButtonDiamond3},
}};
} // namespace

void AllAbilites::start() {
    takeWallets();
    boost_slots::loadFlags<A, TimedSlot<A>>(*this, prefs(), kSlots);
    boost_slots::showSeconds(*this, kSlots[0]);
}

// Unlike the other diamond shops it does not store the wallets.
void AllAbilites::update() {
    boost_slots::showTimed<A>(*this, kSlots);
    boost_slots::countDown<A>(*this, kSlots, kIdleSeconds, time().deltaTime(), prefs());
}

void AllAbilites::buy(size_t slot) { boost_slots::buyTimed(*this, kSlots[slot], kIdleSeconds, Diamond->diam); }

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
