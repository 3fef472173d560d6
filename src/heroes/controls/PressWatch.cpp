/*
 * Compares floats exactly, so a shift of the button in either direction from its recorded height
 * counts as held.
 */
#include "heroes/controls/PressWatch.h"

#include "platform/core/GameObject.h"

namespace triada {

void PressWatch::watch(GameObject* button) {
    button_ = button;
    restY_ = button ? button->transform().position().y : 0.0f;
}

bool PressWatch::held() const {
    GameObject* b = button_.tryGet();
    return b && b->transform().position().y != restY_;
}

} // namespace triada
