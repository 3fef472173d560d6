#pragma once

#include "arena/Lobby.h"

namespace triada {

// The lobby that creates and enters the room and arena "Arcades 1".
class LobbyMan : public Lobby {
public:
    LobbyMan() : Lobby("Arcades 1") {}
    static void describe(TypeRegistry& r) { describeLobby<LobbyMan>(r, "LobbyMan"); }
};

} // namespace triada
