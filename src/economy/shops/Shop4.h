#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Two permanent boosts (Art's rounds; doubled Kira and Fill shots), flag 2 once owned. Here it
// keeps its flags: loads them on start and, every frame, shows owned boosts and stores the
// flags. Buying arrives with the shops work.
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

    static void describe(TypeRegistry& r);
};

} // namespace triada
