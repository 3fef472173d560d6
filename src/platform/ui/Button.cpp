#include "platform/ui/Button.h"

namespace triada {

void Button::click() {
    if (!interactable) return;
    // A bound operation may rebind the button (or load a scene); run the list as it was.
    std::vector<MethodBinding> calls = onClick;
    for (const MethodBinding& b : calls)
        b.invoke();
}

} // namespace triada
