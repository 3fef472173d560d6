#pragma once

#include "platform/core/Component.h"

namespace triada {

// Marks the on-screen joystick and action buttons of a level. They are not menu buttons (the
// keyboard focus skips them), and the player's "on-screen controls" setting may hide them:
// hidden, they are not drawn but stay where they are, so key bindings still press them and the
// heroes still read their press offset.
class OnScreenControl : public Component {};

} // namespace triada
