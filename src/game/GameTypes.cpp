#include "game/GameTypes.h"

#include "progress/ProgressTypes.h"
#include "heroes/camera/CameraTypes.h"
#include "heroes/controls/ControlTypes.h"
#include "economy/levels/LevelTypes.h"
#include "ads/AdsTypes.h"
#include "heroes/kira/KiraFillTypes.h"

#ifdef HAVE_TRIADA_PHYSICS
#include "platform/physics/PhysicsTypes.h"
#endif
#ifdef HAVE_TRIADA_RENDER
#include "platform/render/RenderTypes.h"
#endif
#ifdef HAVE_TRIADA_AUDIO
#include "platform/audio/AudioTypes.h"
#endif
#ifdef HAVE_TRIADA_ANIM
#include "platform/anim/AnimTypes.h"
#endif

namespace triada {

void registerAllTypes(TypeRegistry& r) {
#ifdef HAVE_TRIADA_PHYSICS
    registerPhysicsTypes(r);
#endif
#ifdef HAVE_TRIADA_RENDER
    registerRenderTypes(r);
#endif
#ifdef HAVE_TRIADA_AUDIO
    registerAudioTypes(r);
#endif
#ifdef HAVE_TRIADA_ANIM
    registerAnimTypes(r);
#endif
    // Game subsystems.
    registerProgressTypes(r);
    registerCameraTypes(r);
    registerControlTypes(r);
    registerLevelTypes(r);
    registerAdsTypes(r);
    registerKiraFillTypes(r);
}

} // namespace triada
