/*
 * Binds the shared hero screen to Art's level, health and shield, passing the fields first and
 * their save keys in matching order.
 */
#include "progress/Menu.h"

namespace triada {

// Differs from Menu1's constructor only in the final false.
Menu::Menu()
    : HeroScreen<ArtScript>({&ArtScript::Level, &ArtScript::startHealth, &ArtScript::startShield,
                             save_keys::kArtLevel, save_keys::kArtStartHealth, save_keys::kArtStartShield,
                             false}) {}

void Menu::describe(TypeRegistry& r) {
    static const char* const names[5] = {"LeveLText", "HealthText", "SpeedText", "SpeedText1", "Art"};
    HeroScreen<ArtScript>::describe<Menu>(r, "Menu", names);
}

} // namespace triada
