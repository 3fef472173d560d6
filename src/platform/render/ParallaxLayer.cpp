/*
 * Shifts a layer by a share of the camera's movement.
 */
#include "platform/render/ParallaxLayer.h"

#include "platform/core/Transform.h"

namespace triada {

void ParallaxLayer::follow(Vec3 cameraPosition) {
    Transform& t = transform();
    if (!anchored_) {
        anchored_ = true;
        start_ = t.position();
        cameraStart_ = cameraPosition;
        return;
    }
    // With factor 0.5, a camera move of 4 shifts the layer 2 from its start; working from the
    // start avoids accumulated rounding.
    Vec3 delta = (cameraPosition - cameraStart_) * factor;
    Vec3 target{start_.x + delta.x, start_.y + delta.y, t.position().z};
    if (target != t.position()) t.setPosition(target);
}

} // namespace triada
