#include "heroes/controls/PressLift.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

namespace {
// Depth goes to 0 with every move, as the buttons always sit on the canvas plane.
void shiftUp(Transform& t, float dy) {
    Vec3 p = t.position();
    t.setPosition(Vec3(p.x, p.y + dy, 0));
}
} // namespace

void PressLift::onPointerDown(const PointerEvent&) { shiftUp(transform(), kLift); }

void PressLift::onPointerUp(const PointerEvent&) { shiftUp(transform(), -kLift); }

void PressLift::describe(TypeRegistry& r) {
    r.add<PressLift>("btn");
    r.add<PressLift>("BTN1");
}

} // namespace triada
