/*
 * Trails the hero with one shared step function, the sign of the factor deciding between following
 * and shaking.
 */
#include "heroes/camera/LevelCamera.h"

#include "heroes/camera/CameraFollow.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void LevelCamera::update() {
    stepCameraTowards(transform(), player->transform().position(), kFollow);
}

// With the hero 10 units to the right, one call moves the camera 0.6 left.
void LevelCamera::Shake() {
    stepCameraTowards(transform(), player->transform().position(), -kFollow);
}

void LevelCamera::describe(TypeRegistry& r) {
    r.add<LevelCamera>("CamCont", [](TypeRegistry::Builder<LevelCamera>& b) {
        b.field("player", &LevelCamera::player).method("Shake", &LevelCamera::Shake);
    });
}

} // namespace triada
