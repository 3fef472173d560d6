#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace triada {

class World;

// An orthographic 2D camera centred on its object. Screen coordinates are pixels of the
// drawable area, origin at the top-left corner, y pointing down (the same as pointer events
// scaled to drawable pixels and as screen-space DrawItems).
class Camera : public Component {
public:
    float orthographicSize = 5.0f; // half of the visible height, world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The main camera: the active one on an object tagged "MainCamera", else the first active.
    static Camera* main(const World& world);

    // The render module sets this every frame (also headless) from the drawable size.
    void setViewportSize(Vec2 pixels) { viewport_ = pixels; }
    Vec2 viewportSize() const { return viewport_; }
    float pixelsPerUnit() const;
    // Visible world rectangle: centre is the camera position, size is in world units.
    Vec2 visibleSize() const;

    Vec2 worldToScreen(Vec3 world) const;
    // The point on the camera's plane (z of the camera object is kept out: z = 0).
    Vec3 screenToWorld(Vec2 screen) const;

private:
    Vec2 viewport_{1280, 720};
};

} // namespace triada
