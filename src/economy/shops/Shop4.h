#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

// Two permanent boosts (Art's rounds; doubled Kira and Fill shots), flag 2 once owned, given
// without payment and never taken back.
class Shop4 : public Behaviour {
public:
    Ref<GameObject> timerText11;
    bool timer1Running = false;
    int timerRunnin9 = 0;
    Ref<GameObject> a;
    Ref<GameObject> timerText21;
    bool timer2Running1 = false;
    int timerRunnin10 = 0;
    Ref<GameObject> b;

    void start() override;
    void update() override;
    // Takes permanent slot `slot` (0-based, in the order of the buy operations).
    void buy(size_t slot);

    static void describe(TypeRegistry& r);
};

} // namespace triada
