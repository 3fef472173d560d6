/*
 * Moves a background layer along with the camera and, from a factor of 1 upwards, stretches its
 * sprite over the view. The first follow() only records where layer and camera stand; later calls
 * work from those starts, so rounding never piles up.
 */
#include "platform/render/ParallaxLayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace triada {

void ParallaxLayer::follow(Vec3 cameraPosition, Vec2 visible) {
    Transform& t = transform();
    if (!anchored_) {
        anchored_ = true;
        start_ = t.position();
        cameraStart_ = cameraPosition;
    } else {
        Vec3 delta = (cameraPosition - cameraStart_) * factor;
        Vec3 target{start_.x + delta.x, start_.y + delta.y, t.position().z};
        if (target != t.position()) t.setPosition(target);
    }
    if (factor >= 1.0f) cover(cameraPosition, visible);
}

void ParallaxLayer::cover(Vec3 cameraPosition, Vec2 visible) {
    auto* sprite = gameObject().getComponent<SpriteRenderer>();
    if (!sprite) return;
    // Taken once, before any stretch: read later, it would be the stretched size and the sprite
    // could never shrink back.
    if (paintedSize_ == Vec2(0, 0)) paintedSize_ = sprite->size;
    Vec3 at = transform().position();
    Vec3 scale = transform().lossyScale();
    // The backdrop stays centred where it is: it must reach past the far edge of the view.
    auto span = [](float painted, float scaleBy, float offset, float view) {
        float s = std::abs(scaleBy) > 1e-6f ? std::abs(scaleBy) : 1.0f;
        return std::max(painted, (2.0f * std::abs(offset) + view) / s);
    };
    // With a view 20 wide, a scale of 1 and a layer 3 off the camera, the width becomes at least 2
    // * 3 + 20 = 26.
    Vec2 size{span(paintedSize_.x, scale.x, at.x - cameraPosition.x, visible.x),
              span(paintedSize_.y, scale.y, at.y - cameraPosition.y, visible.y)};
    if (size != sprite->size) sprite->size = size;
}

} // namespace triada
