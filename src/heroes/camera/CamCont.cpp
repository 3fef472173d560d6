/*
 * Moves the camera part of the way to the player's object on each update, while Shake takes a step
 * of equal share in the opposite direction.
 */
#include "heroes/camera/CamCont.h"

#include "heroes/camera/CameraFollow.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void CamCont::update() { stepCameraTowards(transform(), player->transform().position(), kFollow); }

void CamCont::Shake() { stepCameraTowards(transform(), player->transform().position(), -kFollow); }

void CamCont::describe(TypeRegistry& r) {
    r.add<CamCont>("CamCont", [](TypeRegistry::Builder<CamCont>& b) {
        b.field("player", &CamCont::player).method("Shake", &CamCont::Shake);
    });
}

} // namespace triada
