#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/net/RoomCallbacks.h"

namespace triada {

class OR;

// What the two arena room managers share: the local player's hero made through the room on
// start, leaving the room, and the notes on players who come and go.
class ArenaRoom : public Behaviour, public RoomCallbacks {
public:
    // Where a player who leaves the arena lands: the hero choice.
    static constexpr const char* kReturnScene = "(1)";

    Template ArtPrefab;
    Template KiraPrefab;
    Ref<triada::OR> OR;

    void start() override;
    void Leave();

    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const NetPlayer& player) override;
    void OnPlayerLeftRoom(const NetPlayer& player) override;
};

} // namespace triada
