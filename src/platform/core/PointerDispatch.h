#pragma once

#include "platform/core/Behaviour.h"

namespace triada {

class GameObject;

enum class PointerPhase { Down, Up, Drag, Click };

// Delivers one pointer event to every active behaviour on `target` (buttons, joysticks and
// game behaviours alike). UI routing and scripted input both end here.
void dispatchPointer(GameObject& target, PointerPhase phase, const PointerEvent& ev);

} // namespace triada
