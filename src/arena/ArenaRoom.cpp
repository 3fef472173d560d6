/*
 * Brings the local player's hero into the room on start and goes back to the hero choice once the
 * room is left. Leave only asks the room client to go; the scene changes in OnLeftRoom, when the
 * room reports it.
 */
#include "arena/ArenaRoom.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/net/RoomClient.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"
#include "story_ui/ArenaHeroChoice.h"

namespace triada {

namespace {
// Throws instead of returning null, so callers use the result untested and the error names the
// object concerned.
RoomClient& roomOf(const Behaviour& b) {
    RoomClient* c = RoomClient::of(b.engine());
    if (!c) throw MissingReferenceError("arena manager on '" + b.gameObject().name() + "': no room service");
    return *c;
}
} // namespace

void ArenaRoom::start() {
    int x = random().range(-3, 3);
    // The stored choice is written back into OR, which keeps its own value if nothing is stored.
    // Zero picks Art and any other number Kira.
    OR->Or = SavedProgress(prefs()).get(save_keys::kArenaHero, OR->Or);
    const Template& hero = OR->Or != 0 ? KiraPrefab : ArtPrefab;
    if (!hero)
        throw MissingReferenceError("arena manager on '" + gameObject().name() + "': no hero template for Or " +
                                    std::to_string(OR->Or));
    roomOf(*this).Instantiate(hero.name(), Vec3(static_cast<float>(x), 0, 0), Quat(1, 0, 0, 0));
}

void ArenaRoom::Leave() {
    SavedProgress(prefs()).remove(save_keys::kArenaDeaths);
    roomOf(*this).LeaveRoom(true);
}

void ArenaRoom::OnLeftRoom() {
    // Removed here as well as in Leave, because this callback does not depend on Leave having been
    // called.
    SavedProgress(prefs()).remove(save_keys::kArenaDeaths);
    // The hero choice, not build index 10: that is the tenth Art level, reached here without
    // its unlock or the energy a level start costs.
    scenes().loadScene(kReturnScene);
}

void ArenaRoom::OnPlayerEnteredRoom(const NetPlayer& player) {
    Log::info("arena: player " + player.nickname + " entered the room");
}

void ArenaRoom::OnPlayerLeftRoom(const NetPlayer& player) {
    Log::info("arena: player " + player.nickname + " left the room");
}

void ArenaRoom::OnReconnecting() {
    if (ReconnectNotice) ReconnectNotice->gameObject().setActive(true);
}

void ArenaRoom::OnRejoinedRoom() {
    if (ReconnectNotice) ReconnectNotice->gameObject().setActive(false);
}

} // namespace triada
