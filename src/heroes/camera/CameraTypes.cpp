/*
 * Passes one registry to the describe functions of both cameras and Flip in turn.
 */
#include "heroes/camera/CameraTypes.h"

#include "heroes/camera/CamCont.h"
#include "heroes/camera/CamCont1.h"
#include "heroes/camera/Flip.h"

namespace triada {

void registerCameraTypes(TypeRegistry& r) {
    CamCont::describe(r);
    CamCont1::describe(r);
    Flip::describe(r);
}

} // namespace triada
