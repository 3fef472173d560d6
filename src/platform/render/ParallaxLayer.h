#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace triada {

// A background layer that follows the camera by a fraction: 0 stays put in the world, 1 moves
// with the camera (seems infinitely far). The render module drives it after the frame's updates.
class ParallaxLayer : public Component {
public:
    float factor = 0.5f;

    // Places the layer at its start position plus the camera's movement since the layer first
    // saw it, times factor (x and y; z is kept).
    void follow(Vec3 cameraPosition);
    // Forget the recorded start, e.g. after the layer was moved on purpose.
    void rebase() { anchored_ = false; }

private:
    bool anchored_ = false;
    Vec3 start_{0, 0, 0};
    Vec3 cameraStart_{0, 0, 0};
};

} // namespace triada
