#pragma once

#include "platform/core/Behaviour.h"

namespace triada {

class TypeRegistry;

// An action button that signals a press only by its height: it rises while the pointer is down
// on it and comes back when the pointer goes up. Heroes watch the height (PressWatch).
// The scenes name it `btn` and `BTN1` alike.
class PressLift : public Behaviour {
public:
    static constexpr float kLift = 6.0f;

    static void describe(TypeRegistry& r);

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
};

} // namespace triada
