/*
 * Points the shared hero screen at Fill's level, health and energy, fields first and then the keys
 * in the same order.
 */
#include "progress/Menu3.h"

namespace triada {

Menu3::Menu3()
    : HeroScreen<FillScript>({&FillScript::Levelf, &FillScript::startHealthf, &FillScript::startEnergyf,
                              save_keys::kFillLevel, save_keys::kFillStartHealth, save_keys::kFillStartEnergy,
                              true}) {}

// The first four names equal Menu1's; only the last differs.
void Menu3::describe(TypeRegistry& r) {
    static const char* const names[5] = {"LeveLText", "HealthText", "EnergyText", "SpeedText", "Fill"};
    HeroScreen<FillScript>::describe<Menu3>(r, "Menu3", names);
}

} // namespace triada
