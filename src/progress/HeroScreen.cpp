/*
 * Sets up four screen types from one template, instantiated for three heroes. Each registration
 * pairs a layout (hero members, their save keys and a refresh flag) with the scene names of the
 * fields.
 */
#include "progress/HeroScreen.h"

#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

namespace triada {

void registerHeroScreens(TypeRegistry& r) {
    using Art = HeroScreen<ArtScript>;
    using Kira = HeroScreen<KiraScript>;
    using Fill = HeroScreen<FillScript>;
    // The arrays are static because describe captures them by reference in its builder callback.
    // Position decides the binding, not the wording: here "SpeedText" receives the shield value
    // and "SpeedText1" the speed.
    static const char* const menu[5] = {"LeveLText", "HealthText", "SpeedText", "SpeedText1", "Art"};
    static const char* const menu1[5] = {"LeveLText", "HealthText", "EnergyText", "SpeedText", "art"};
    static const char* const menu2[5] = {"LeveLText1", "HealthText1", "EnergyText1", "SpeedText", "kira"};
    static const char* const menu3[5] = {"LeveLText", "HealthText", "EnergyText", "SpeedText", "Fill"};
    // The Art hub's first screen is filled once on start; the others refresh every frame.
    Art::describe(r, "Menu",
                  {&ArtScript::Level, &ArtScript::startHealth, &ArtScript::startShield, save_keys::kArtLevel,
                   save_keys::kArtStartHealth, save_keys::kArtStartShield, false},
                  menu);
    // Differs from the layout above only in the final flag, which makes update repeat the refresh.
    Art::describe(r, "Menu1",
                  {&ArtScript::Level, &ArtScript::startHealth, &ArtScript::startShield, save_keys::kArtLevel,
                   save_keys::kArtStartHealth, save_keys::kArtStartShield, true},
                  menu1);
    // Members and keys must follow the same order: health and the third stat are both floats, so
    // swapping them would still compile.
    Kira::describe(r, "Menu2",
                   {&KiraScript::Lev, &KiraScript::startHealthk, &KiraScript::startEnergy, save_keys::kKiraLevel,
                    save_keys::kKiraStartHealth, save_keys::kKiraStartEnergy, true},
                   menu2);
    Fill::describe(r, "Menu3",
                   {&FillScript::Levelf, &FillScript::startHealthf, &FillScript::startEnergyf, save_keys::kFillLevel,
                    save_keys::kFillStartHealth, save_keys::kFillStartEnergy, true},
                   menu3);
}

} // namespace triada
