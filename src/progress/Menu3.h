#pragma once

#include "heroes/fill/FillScript.h"
#include "progress/HeroScreen.h"

namespace triada {

// The Fill hub's hero screen, refreshed every frame.
class Menu3 : public HeroScreen<FillScript> {
public:
    Menu3();
    static void describe(TypeRegistry& r);
};

} // namespace triada
