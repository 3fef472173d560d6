#pragma once

#include "heroes/art/ArtScript.h"
#include "progress/HeroScreen.h"

namespace triada {

// The Art hub's second hero screen, refreshed every frame.
class Menu1 : public HeroScreen<ArtScript> {
public:
    Menu1();
    static void describe(TypeRegistry& r);
};

} // namespace triada
