#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Image;

// The on-screen joystick: a drag over its background becomes an input vector of length at
// most 1, measured in background sizes from the background's pivot; the knob follows it.
class JoystickController : public Behaviour {
public:
    void start() override;
    void onPointerDown(const PointerEvent& ev) override { onDrag(ev); }
    void onDrag(const PointerEvent& ev) override;
    void onPointerUp(const PointerEvent& ev) override;

    // The joystick's horizontal part, or the keyboard and pad axis while the joystick rests.
    float Horizontal() const;
    Vec2 input() const { return inputVector; }

    static void describe(TypeRegistry& r) { r.add<JoystickController>("JoystickController"); }

private:
    void placeKnob(Vec2 anchored);

    Ref<Image> joystickBG;
    Ref<Image> joystick;
    Vec2 inputVector{0, 0};
};

} // namespace triada
