#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class Money;

// Two permanent purchases at 500 coins each, flag 2 once owned; nothing else in the game reads
// them.
class a : public Behaviour {
public:
    static constexpr int kPrice = 500;

    Ref<GameObject> timerText77;
    bool timer1Running = false;
    int timerRunnin77 = 0;
    Ref<GameObject> t;
    Ref<GameObject> timerText88;
    bool timer3Running = false;
    int timerRunnin88 = 0;
    Ref<GameObject> d;
    Ref<::triada::Money> Money;

    void start() override;
    void update() override;
    // Buys slot `slot` (0-based, in the order of the buy operations) if the coins suffice.
    void buy(size_t slot);

    static void describe(TypeRegistry& r);
};

} // namespace triada
