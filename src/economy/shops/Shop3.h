#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Three permanent boosts for Art (damage, health, shield), flag 2 once owned. Here it keeps its
// flags: loads them on start and, every frame, shows owned boosts and stores the flags.
// Buying arrives with the shops work.
class Shop3 : public Behaviour {
public:
    Ref<GameObject> timerText11;
    bool timer1Running = false;
    int timerRunnin6 = 0;
    Ref<GameObject> a;
    Ref<GameObject> timerText21;
    bool timer2Running1 = false;
    int timerRunnin7 = 0;
    Ref<GameObject> b;
    Ref<GameObject> timerText31;
    bool timer3Running2 = false;
    int timerRunnin8 = 0;
    Ref<GameObject> c;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
