#pragma once

#include "heroes/kira/KiraScript.h"
#include "progress/HeroScreen.h"

namespace triada {

// The Kira hub's hero screen, refreshed every frame.
class Menu2 : public HeroScreen<KiraScript> {
public:
    Menu2();
    static void describe(TypeRegistry& r);
};

} // namespace triada
