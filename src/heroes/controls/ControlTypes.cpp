#include "heroes/controls/ControlTypes.h"

#include "heroes/controls/DopJump.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/controls/PressLift.h"
#include "heroes/controls/ReplacementBtn.h"
#include "heroes/controls/btnJ.h"

namespace triada {

void registerControlTypes(TypeRegistry& r) {
    JoystickController::describe(r);
    PressLift::describe(r);
    btnJ::describe(r);
    ReplacementBtn::describe(r);
    DopJump::describe(r);
}

} // namespace triada
