/*
 * Makes the on-screen controls known to the type registry with one describe call per behaviour;
 * PressLift's call covers two scene names, btn and BTN1.
 */
#include "heroes/controls/ControlTypes.h"

#include "heroes/controls/HeroLift.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/controls/JumpButton.h"
#include "heroes/controls/PressLift.h"
#include "heroes/controls/WeaponModeButton.h"

namespace triada {

void registerControlTypes(TypeRegistry& r) {
    JoystickController::describe(r);
    PressLift::describe(r);
    JumpButton::describe(r);
    WeaponModeButton::describe(r);
    HeroLift::describe(r);
}

} // namespace triada
