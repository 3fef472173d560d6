/*
 * Sets up two free permanent boosts and registers them under the data name Shop4. PermanentShop
 * loads their flags on start, then shows and stores them each frame.
 */
#include "economy/shops/PermanentShotBoosts.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"

#include <array>

namespace triada {

// A price of 0 skips the purse check in buyPermanent and subtracts nothing, so a buy goes straight
// to flag 2. Giving a slot a real price would also need a real purse, since purse() returns a
// member that starts at 0.
const std::array<PermanentSlot<PermanentShotBoosts>, 2> PermanentShotBoosts::kSlots = {{
    {"ButtonTimer", 0, save_keys::kShop4Boost1, &PermanentShotBoosts::timerRunnin9,
     &PermanentShotBoosts::timer1Running, &PermanentShotBoosts::timerText11, &PermanentShotBoosts::a},
    {"ButtonTimer1", 0, save_keys::kShop4Boost2, &PermanentShotBoosts::timerRunnin10,
     &PermanentShotBoosts::timer2Running1, &PermanentShotBoosts::timerText21, &PermanentShotBoosts::b},
}};

void PermanentShotBoosts::describe(TypeRegistry& r) {
    r.add<PermanentShotBoosts>("Shop4", [](TypeRegistry::Builder<PermanentShotBoosts>& b) {
        b.field("timerText11", &PermanentShotBoosts::timerText11)
            .field("timer1Running", &PermanentShotBoosts::timer1Running)
            .field("timerRunnin9", &PermanentShotBoosts::timerRunnin9)
            .field("a", &PermanentShotBoosts::a)
            .field("timerText21", &PermanentShotBoosts::timerText21)
            .field("timer2Running1", &PermanentShotBoosts::timer2Running1)
            .field("timerRunnin10", &PermanentShotBoosts::timerRunnin10)
            .field("b", &PermanentShotBoosts::b);
        // ButtonTimer becomes buy(0) and ButtonTimer1 buy(1), following the table order.
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
