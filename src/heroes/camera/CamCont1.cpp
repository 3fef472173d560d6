#include "heroes/camera/CamCont1.h"

#include "heroes/camera/CamCont.h"
#include "heroes/camera/CameraFollow.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void CamCont1::update() {
    // The arena's hero appears only after the room has spawned it.
    if (!player) return;
    stepCameraTowards(transform(), player->position(), CamCont::kFollow);
}

void CamCont1::describe(TypeRegistry& r) {
    r.add<CamCont1>("CamCont1", [](TypeRegistry::Builder<CamCont1>& b) { b.field("player", &CamCont1::player); });
}

} // namespace triada
