#pragma once

#include "arena/Lobby.h"

namespace triada {

// The lobby that creates and enters the room and arena "Arcades".
class LobbyManager : public Lobby {
public:
    LobbyManager() : Lobby("Arcades") {}
    static void describe(TypeRegistry& r) { describeLobby<LobbyManager>(r, "LobbyManager"); }
};

} // namespace triada
