#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace triada {

class GameObject;

// A panel that takes the keyboard focus while it is shown (a pause panel, the settings
// screen): arrows move among its buttons only. With several shown, the one drawn last wins.
// Escape and pad B press `back` when it is set.
class FocusScope : public Component {
public:
    Ref<GameObject> back;
};

} // namespace triada
