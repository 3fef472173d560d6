/*
 * Registers the camera behaviours and the flip store by passing one registry to each type's
 * describe.
 */
#include "heroes/camera/CameraTypes.h"

#include "heroes/camera/ArenaCamera.h"
#include "heroes/camera/FlipStore.h"
#include "heroes/camera/LevelCamera.h"

namespace triada {

void registerCameraTypes(TypeRegistry& r) {
    LevelCamera::describe(r);
    ArenaCamera::describe(r);
    FlipStore::describe(r);
}

} // namespace triada
