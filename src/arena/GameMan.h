#pragma once

#include "arena/ArenaRoom.h"
#include "platform/core/TypeRegistry.h"

#include <vector>

namespace triada {

class ArtScr1;
class Enem1;
class KiraScr1;
class PlayerTop;

// The room manager of the Art arena: keeps the networked Art and Kira heroes as they register
// and feeds the Art scoreboard every frame.
class GameMan : public ArenaRoom {
public:
    std::vector<Ref<ArtScr1>> players;
    std::vector<Ref<KiraScr1>> players1;
    Ref<PlayerTop> Top;
    Ref<triada::Enem1> Enem1; // not read
    Ref<ArtScr1> Art;

    void update() override;
    void AddPlayer(ArtScr1* Art1);
    void AddPlayer1(KiraScr1* Kira1);

    static void describe(TypeRegistry& r);
};

} // namespace triada
