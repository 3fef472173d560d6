#include "heroes/camera/ArenaCamera.h"

#include "heroes/camera/CameraFollow.h"
#include "heroes/camera/LevelCamera.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void ArenaCamera::update() {
    // The arena's hero appears only after the room has spawned it.
    if (!player) return;
    stepCameraTowards(transform(), player->position(), LevelCamera::kFollow);
}

void ArenaCamera::describe(TypeRegistry& r) {
    r.add<ArenaCamera>(
        "CamCont1", [](TypeRegistry::Builder<ArenaCamera>& b) { b.field("player", &ArenaCamera::player); });
}

} // namespace triada
