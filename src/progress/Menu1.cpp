/*
 * Gives the shared hero screen Art's three stat fields, then their save keys in the same order.
 */
#include "progress/Menu1.h"

namespace triada {

// The health and shield keys are both float keys, so swapping them would still compile.
Menu1::Menu1()
    : HeroScreen<ArtScript>({&ArtScript::Level, &ArtScript::startHealth, &ArtScript::startShield,
                             save_keys::kArtLevel, save_keys::kArtStartHealth, save_keys::kArtStartShield,
                             true}) {}

void Menu1::describe(TypeRegistry& r) {
    static const char* const names[5] = {"LeveLText", "HealthText", "EnergyText", "SpeedText", "art"};
    HeroScreen<ArtScript>::describe<Menu1>(r, "Menu1", names);
}

} // namespace triada
