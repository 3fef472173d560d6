#pragma once

#include "arena/ArenaRoom.h"
#include "platform/core/TypeRegistry.h"

#include <vector>

namespace triada {

class ArenaArtHero;
class ArtArenaFoe;
class ArenaKiraHero;
class ArtScoreboard;

// The room manager of the Art arena: keeps the networked Art and Kira heroes as they register
// and feeds the Art scoreboard every frame.
class ArtArenaRoom : public ArenaRoom {
public:
    std::vector<Ref<ArenaArtHero>> players;
    std::vector<Ref<ArenaKiraHero>> players1;
    Ref<ArtScoreboard> Top;
    Ref<triada::ArtArenaFoe> Enem1; // not read
    Ref<ArenaArtHero> Art;

    void update() override;
    void AddPlayer(ArenaArtHero* Art1);
    void AddPlayer1(ArenaKiraHero* Kira1);

    static void describe(TypeRegistry& r);
};

} // namespace triada
