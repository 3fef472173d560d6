/*
 * Hands one registry to the describe functions of six control behaviours in turn; BTN1, for one,
 * adds itself under the name "BTN1".
 */
#include "heroes/controls/ControlTypes.h"

#include "heroes/controls/BTN1.h"
#include "heroes/controls/DopJump.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/controls/ReplacementBtn.h"
#include "heroes/controls/btnJ.h"
#include "heroes/controls/btn.h"

namespace triada {

void registerControlTypes(TypeRegistry& r) {
    JoystickController::describe(r);
    btn::describe(r);
    BTN1::describe(r);
    btnJ::describe(r);
    ReplacementBtn::describe(r);
    DopJump::describe(r);
}

} // namespace triada
