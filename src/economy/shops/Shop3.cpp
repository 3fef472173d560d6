#include "economy/shops/Shop3.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"

#include <array>

namespace triada {

const std::array<PermanentSlot<Shop3>, 3> Shop3::kSlots = {{
    {"ButtonTimer", 0, save_keys::kShop3Boost1, &Shop3::timerRunnin6, &Shop3::timer1Running,
     &Shop3::timerText11, &Shop3::a},
    {"ButtonTimer1", 0, save_keys::kShop3Boost2, &Shop3::timerRunnin7, &Shop3::timer2Running1,
     &Shop3::timerText21, &Shop3::b},
    {"ButtonTimer2", 0, save_keys::kShop3Boost3, &Shop3::timerRunnin8, &Shop3::timer3Running2,
     &Shop3::timerText31, &Shop3::c},
}};

void Shop3::describe(TypeRegistry& r) {
    r.add<Shop3>("Shop3", [](TypeRegistry::Builder<Shop3>& b) {
        b.field("timerText11", &Shop3::timerText11)
            .field("timer1Running", &Shop3::timer1Running)
            .field("timerRunnin6", &Shop3::timerRunnin6)
            .field("a", &Shop3::a)
            .field("timerText21", &Shop3::timerText21)
            .field("timer2Running1", &Shop3::timer2Running1)
            .field("timerRunnin7", &Shop3::timerRunnin7)
            .field("b", &Shop3::b)
            .field("timerText31", &Shop3::timerText31)
            .field("timer3Running2", &Shop3::timer3Running2)
            .field("timerRunnin8", &Shop3::timerRunnin8)
            .field("c", &Shop3::c);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
