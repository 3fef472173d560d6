#pragma once

namespace triada {

class TypeRegistry;

// The on-screen joystick, the action and jump buttons, the weapon-mode switch and DopJump.
void registerControlTypes(TypeRegistry& r);

} // namespace triada
