/*
 * Points the shared hero screen at Kira's level, health and energy; the energy takes the place
 * Art's screens give the shield.
 */
#include "progress/Menu2.h"

namespace triada {

Menu2::Menu2()
    : HeroScreen<KiraScript>({&KiraScript::Lev, &KiraScript::startHealthk, &KiraScript::startEnergy,
                              save_keys::kKiraLevel, save_keys::kKiraStartHealth, save_keys::kKiraStartEnergy,
                              true}) {}

// Unlike Menu1's list, the first three names end in 1.
void Menu2::describe(TypeRegistry& r) {
    static const char* const names[5] = {"LeveLText1", "HealthText1", "EnergyText1", "SpeedText", "kira"};
    HeroScreen<KiraScript>::describe<Menu2>(r, "Menu2", names);
}

} // namespace triada
