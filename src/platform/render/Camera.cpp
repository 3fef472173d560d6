/*
 * Picks the main camera and converts between world units and pixels, with pixelsPerUnit() as the
 * scale behind each conversion.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace triada {

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    world.forEachActive<Camera>([&](Camera& c) {
        if (tagged || !c.enabled()) return;
        if (c.gameObject().compareTag("MainCamera")) tagged = &c;
        if (!first) first = &c;
    });
    return tagged ? tagged : first;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps a zero or negative size from dividing by zero or flipping the picture.
    float half = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return viewport_.y / (2.0f * half);
}

Vec2 Camera::visibleSize() const {
    float ppu = pixelsPerUnit();
    return {viewport_.x / ppu, viewport_.y / ppu};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    // With a 1280x720 viewport and size 5 the scale is 72, so a point one unit right of and above
    // the camera lands at (712, 288).
    return {(world.x - c.x) * ppu + viewport_.x * 0.5f, viewport_.y * 0.5f - (world.y - c.y) * ppu};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {c.x + (screen.x - viewport_.x * 0.5f) / ppu, c.y + (viewport_.y * 0.5f - screen.y) / ppu, 0.0f};
}

} // namespace triada
