#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/net/RoomCallbacks.h"
#include "platform/ui/Text.h"

namespace triada {

class ArenaHeroChoice;

// What the two arena room managers share: the local player's hero made through the room on
// start, leaving the room, the notes on players who come and go, and the notice while a lost
// connection is being mended.
class ArenaRoom : public Behaviour, public RoomCallbacks {
public:
    // Where a player who leaves the arena lands: the hero choice.
    static constexpr const char* kReturnScene = "(1)";

    Template ArtPrefab;
    Template KiraPrefab;
    Ref<triada::ArenaHeroChoice> OR;
    // Shown while the room client gets back into the room after the connection was lost.
    Ref<Text> ReconnectNotice;

    void start() override;
    void Leave();

    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const NetPlayer& player) override;
    void OnPlayerLeftRoom(const NetPlayer& player) override;
    void OnReconnecting() override;
    void OnRejoinedRoom() override;
};

} // namespace triada
