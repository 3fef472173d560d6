/*
 * Fills one TypeRegistry with the component and behaviour types by calling a registration function
 * per subsystem, platform groups first, then the sandbox, then the game. Each call receives the
 * same registry and adds to it, so the result is the sum of them all. HeadlessGame::types() runs
 * this once for its process-wide registry.
 */
#include "game/GameTypes.h"

#include "progress/ProgressTypes.h"
#include "game/sandbox/SandboxBlinker.h"
#include "game/sandbox/SandboxWalker.h"
#include "game/sandbox/SandboxZone.h"
#include "heroes/camera/CameraTypes.h"
#include "heroes/controls/ControlTypes.h"
#include "economy/levels/LevelTypes.h"
#include "economy/maps/MapTypes.h"
#include "economy/shops/ShopTypes.h"
#include "economy/missions/MissionTypes.h"
#include "story_ui/info/InfoTypes.h"
#include "economy/wallets/WalletTypes.h"
#include "ads/AdsTypes.h"
#include "story_ui/StoryUiTypes.h"
#include "story_ui/StoryTypes.h"
#include "enemies/roles/RoleTypes.h"
#include "heroes/kira/KiraFillTypes.h"
#include "heroes/art/ArtTypes.h"
#include "enemies/EnemyTypes.h"
#include "enemies/flyers/SlugFlyerTypes.h"
#include "arena/ArenaTypes.h"

#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/settings/SettingsTypes.h"

namespace triada {

// Adds to what the registry already holds: HeadlessGame::types() puts Transform in before it calls
// this.
void registerAllTypes(TypeRegistry& r) {
    registerPhysicsTypes(r);
    registerRenderTypes(r);
    registerAudioTypes(r);
    registerAnimTypes(r);
    registerUiTypes(r);
    registerSettingsTypes(r);
    // The engine sandbox scene.
    SandboxZone::describe(r);
    // The sandbox behaviours have no group function, so a new one needs its own describe() call
    // here.
    SandboxBlinker::describe(r);
    SandboxWalker::describe(r);
    // Game subsystems.
    registerProgressTypes(r);
    // A new subsystem needs its call in this list, or its types never reach the registry through
    // this function.
    registerCameraTypes(r);
    registerControlTypes(r);
    registerLevelTypes(r);
    registerMapTypes(r);
    registerShopTypes(r);
    registerMissionTypes(r);
    registerInfoTypes(r);
    registerWalletTypes(r);
    registerAdsTypes(r);
    registerStoryUiTypes(r);
    registerStoryTypes(r);
    registerKiraFillTypes(r);
    registerArtTypes(r);
    registerEnemyTypes(r);
    registerSlugFlyerTypes(r);
    registerArenaTypes(r);
    registerRoleTypes(r);
}

} // namespace triada
