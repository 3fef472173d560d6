#pragma once

#include "heroes/art/ArtScript.h"
#include "progress/HeroScreen.h"

namespace triada {

// The Art hub's hero screen, filled once on start.
class Menu : public HeroScreen<ArtScript> {
public:
    Menu();
    static void describe(TypeRegistry& r);
};

} // namespace triada
