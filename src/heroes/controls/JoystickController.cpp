/*
 * Turns pointer drags into an input vector no longer than 1 and moves the knob to match. onDrag
 * sets the vector, onPointerUp clears it and Horizontal reads it, so a held stick keeps its value
 * between drag events. start must run first, since it fetches the two images the handlers use.
 */
#include "heroes/controls/JoystickController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <glm/geometric.hpp>

namespace triada {

void JoystickController::start() {
    joystickBG = gameObject().getComponent<Image>();
    joystickBG.setLabel("joystickBG (the Image of the joystick's object)");
    const auto& children = transform().children();
    joystick = children.empty() ? nullptr : children.front()->gameObject().getComponent<Image>();
    joystick.setLabel("joystick (the Image of the joystick's first child)");
}

void JoystickController::onDrag(const PointerEvent& ev) {
    RectTransform* bg = joystickBG->rectTransform();
    Vec2 local;
    // Outside a canvas the point cannot be placed: the input stays as it was.
    if (!bg || !RectTransformUtility::screenPointToLocalPointInRectangle(*bg, ev.screenPosition, local)) return;
    Vec2 size = bg->rect().size();
    // Dividing by the full size means a local x of 100 on a background 200 wide gives 0.5.
    inputVector = Vec2(local.x / size.x, local.y / size.y);
    // Only longer vectors are shortened, keeping their direction: (0.9, 1.2) has length 1.5 and
    // becomes (0.6, 0.8).
    if (glm::length(inputVector) > 1.0f) inputVector = glm::normalize(inputVector);
    placeKnob(Vec2(inputVector.x * size.x, inputVector.y * size.y));
}

void JoystickController::onPointerUp(const PointerEvent&) {
    inputVector = Vec2(0, 0);
    placeKnob(Vec2(0, 0));
}

void JoystickController::placeKnob(Vec2 anchored) {
    if (RectTransform* knob = joystick->rectTransform()) knob->setAnchoredPosition(anchored);
}

float JoystickController::Horizontal() const {
    // An x of exactly zero falls through to the engine's axis, so that input works while the stick
    // is at rest.
    if (inputVector.x != 0.0f) return inputVector.x;
    return engine().input().axis("Horizontal");
}

} // namespace triada
