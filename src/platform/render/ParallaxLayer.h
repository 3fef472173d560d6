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
    // saw it, times factor (x and y; z is kept). A layer that moves with the camera is a
    // backdrop: its sprite is stretched, never shrunk below its own size, so that it covers
    // `visible` (the camera's view in world units) on a screen wider or taller than it was
    // painted for.
    void follow(Vec3 cameraPosition, Vec2 visible);
    // Forget the recorded start, e.g. after the layer was moved on purpose.
    void rebase() { anchored_ = false; }

private:
    void cover(Vec3 cameraPosition, Vec2 visible);

    bool anchored_ = false;
    Vec3 start_{0, 0, 0};
    Vec3 cameraStart_{0, 0, 0};
    Vec2 paintedSize_{0, 0}; // the sprite's size before any stretch
};

} // namespace triada
