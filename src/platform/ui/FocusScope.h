#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace triada {

// A panel that takes the keyboard focus while it is shown (a pause panel, the settings
// screen): arrows move among its buttons only. With several shown, the one drawn last wins.
// Escape and pad B press `back` when it is set. `first` is the button focused as the panel
// opens (the safe answer of a question); without it the panel's main button is.
// Open and Close show and hide the panel, for buttons that do nothing more (a confirmation).
class FocusScope : public Component {
public:
    Ref<GameObject> back;
    Ref<GameObject> first;

    void Open() { gameObject().setActive(true); }
    void Close() { gameObject().setActive(false); }
};

} // namespace triada
