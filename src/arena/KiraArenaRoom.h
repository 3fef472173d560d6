#pragma once

#include "arena/ArenaRoom.h"
#include "platform/core/TypeRegistry.h"

#include <vector>

namespace triada {

class ArenaArtHero;
class ArtArenaFoe;
class ArenaKiraHero;
class KiraScoreboard;

// The room manager of the Kira arena: keeps the networked Kira heroes as they register and
// feeds the Kira scoreboard every frame.
class KiraArenaRoom : public ArenaRoom {
public:
    std::vector<Ref<ArenaKiraHero>> players1;
    Ref<KiraScoreboard> Top1;
    Ref<triada::ArtArenaFoe> Enem1; // not read
    Ref<ArenaArtHero> Art;

    void update() override;
    void AddPlayer1(ArenaKiraHero* Kira1);

    static void describe(TypeRegistry& r);
};

} // namespace triada
