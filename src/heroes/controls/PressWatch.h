#pragma once

#include "platform/core/Ref.h"

namespace triada {

class GameObject;

// How a hero reads an action button: it records the button's world height once (on start) and
// treats the button as held on every frame in which the height differs from that record.
class PressWatch {
public:
    PressWatch() = default;
    explicit PressWatch(GameObject* button) { watch(button); }

    // Records the button's current height as its resting height.
    void watch(GameObject* button);
    // Whether the button sits away from its resting height now. A missing button is not held.
    bool held() const;
    float restingY() const { return restY_; }

private:
    Ref<GameObject> button_;
    float restY_ = 0;
};

} // namespace triada
