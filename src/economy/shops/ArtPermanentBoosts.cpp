/*
 * Defines three free boosts as table rows for the permanent shop base. Each row ties an action
 * name and a save key to the flag, the running mark and the two objects of that boost. No timer
 * values or seconds keys appear, since an owned boost does not run out.
 */
#include "economy/shops/ArtPermanentBoosts.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"

#include <array>

namespace triada {

// The numbers in the member names do not line up: the second row takes timerRunnin7,
// timer2Running1 and timerText21. Check a row against the header before changing it. The price is
// 0 in each row, matching purse, which returns a private int that starts at 0 instead of a wallet.
const std::array<PermanentSlot<ArtPermanentBoosts>, 3> ArtPermanentBoosts::kSlots = {{
    {"ButtonTimer", 0, save_keys::kShop3Boost1, &ArtPermanentBoosts::timerRunnin6,
     &ArtPermanentBoosts::timer1Running, &ArtPermanentBoosts::timerText11, &ArtPermanentBoosts::a},
    {"ButtonTimer1", 0, save_keys::kShop3Boost2, &ArtPermanentBoosts::timerRunnin7,
     &ArtPermanentBoosts::timer2Running1, &ArtPermanentBoosts::timerText21, &ArtPermanentBoosts::b},
    {"ButtonTimer2", 0, save_keys::kShop3Boost3, &ArtPermanentBoosts::timerRunnin8,
     &ArtPermanentBoosts::timer3Running2, &ArtPermanentBoosts::timerText31, &ArtPermanentBoosts::c},
}};

void ArtPermanentBoosts::describe(TypeRegistry& r) {
    r.add<ArtPermanentBoosts>("Shop3", [](TypeRegistry::Builder<ArtPermanentBoosts>& b) {
        b.field("timerText11", &ArtPermanentBoosts::timerText11)
            .field("timer1Running", &ArtPermanentBoosts::timer1Running)
            .field("timerRunnin6", &ArtPermanentBoosts::timerRunnin6)
            .field("a", &ArtPermanentBoosts::a)
            .field("timerText21", &ArtPermanentBoosts::timerText21)
            .field("timer2Running1", &ArtPermanentBoosts::timer2Running1)
            .field("timerRunnin7", &ArtPermanentBoosts::timerRunnin7)
            .field("b", &ArtPermanentBoosts::b)
            .field("timerText31", &ArtPermanentBoosts::timerText31)
            .field("timer3Running2", &ArtPermanentBoosts::timer3Running2)
            .field("timerRunnin8", &ArtPermanentBoosts::timerRunnin8)
            .field("c", &ArtPermanentBoosts::c);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
