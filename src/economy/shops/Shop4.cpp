#include "economy/shops/Shop4.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"

#include <array>

namespace triada {

const std::array<PermanentSlot<Shop4>, 2> Shop4::kSlots = {{
    {"ButtonTimer", 0, save_keys::kShop4Boost1, &Shop4::timerRunnin9, &Shop4::timer1Running,
     &Shop4::timerText11, &Shop4::a},
    {"ButtonTimer1", 0, save_keys::kShop4Boost2, &Shop4::timerRunnin10, &Shop4::timer2Running1,
     &Shop4::timerText21, &Shop4::b},
}};

void Shop4::describe(TypeRegistry& r) {
    r.add<Shop4>("Shop4", [](TypeRegistry::Builder<Shop4>& b) {
        b.field("timerText11", &Shop4::timerText11)
            .field("timer1Running", &Shop4::timer1Running)
            .field("timerRunnin9", &Shop4::timerRunnin9)
            .field("a", &Shop4::a)
            .field("timerText21", &Shop4::timerText21)
            .field("timer2Running1", &Shop4::timer2Running1)
            .field("timerRunnin10", &Shop4::timerRunnin10)
            .field("b", &Shop4::b);
        boost_slots::describeBuys(b, kSlots);
    });
}

} // namespace triada
