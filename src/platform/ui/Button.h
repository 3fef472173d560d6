#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/MethodBinding.h"

#include <vector>

namespace triada {

// A pressable UI element. A click (pointer up over the element that got the down) calls the
// bound operations while the button is interactable; the image on the same object is tinted
// with the normal or the disabled colour. Pointer down and up still reach the other behaviours
// of the object when it is not interactable.
class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<MethodBinding> onClick;
    Color normalColor;
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Calls the bindings in order when interactable; otherwise nothing happens.
    void click();
    Color tint() const { return interactable ? normalColor : disabledColor; }

    void onPointerClick(const PointerEvent&) override { click(); }
};

} // namespace triada
