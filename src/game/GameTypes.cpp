#include "game/GameTypes.h"

#include "progress/ProgressTypes.h"
#include "game/sandbox/SandboxBlinker.h"
#include "game/sandbox/SandboxWalker.h"
#include "game/sandbox/SandboxZone.h"
#include "heroes/camera/CameraTypes.h"
#include "heroes/controls/ControlTypes.h"
#include "economy/levels/LevelTypes.h"
#include "economy/maps/MapTypes.h"
#include "economy/wallets/WalletTypes.h"
#include "ads/AdsTypes.h"
#include "story_ui/StoryUiTypes.h"
#include "heroes/kira/KiraFillTypes.h"
#include "heroes/art/ArtTypes.h"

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
#ifdef HAVE_TRIADA_UI
#include "platform/ui/UiTypes.h"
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
#ifdef HAVE_TRIADA_UI
    registerUiTypes(r);
#endif
    // The engine sandbox scene.
    SandboxZone::describe(r);
    SandboxBlinker::describe(r);
    SandboxWalker::describe(r);
    // Game subsystems.
    registerProgressTypes(r);
    registerCameraTypes(r);
    registerControlTypes(r);
    registerLevelTypes(r);
    registerMapTypes(r);
    registerWalletTypes(r);
    registerAdsTypes(r);
    registerStoryUiTypes(r);
    registerKiraFillTypes(r);
    registerArtTypes(r);
}

} // namespace triada
