#pragma once

#include "platform/core/Math.h"

namespace triada {

class Transform;

// One step of the cameras' lag: the camera moves `factor` of the way towards the target's x and
// y and keeps its own depth. A negative factor pushes it away (the shake).
void stepCameraTowards(Transform& camera, Vec3 target, float factor);

} // namespace triada
