/*
 * Moves a camera by a fraction of its offset to the target.
 */
#include "heroes/camera/CameraFollow.h"

#include "platform/core/Transform.h"

namespace triada {

void stepCameraTowards(Transform& camera, Vec3 target, float factor) {
    Vec3 from = camera.position();
    // Taking the camera's own z makes the z difference zero, so no factor can change the depth.
    Vec3 to(target.x, target.y, from.z);
    camera.setPosition(from + (to - from) * factor);
}

} // namespace triada
