#pragma once

#include "arena/ArenaRoom.h"
#include "platform/core/TypeRegistry.h"

#include <vector>

namespace triada {

class ArtScr1;
class Enem1;
class KiraScr1;
class KiraTop;

// The room manager of the Kira arena: keeps the networked Kira heroes as they register and
// feeds the Kira scoreboard every frame.
class ManagerGame : public ArenaRoom {
public:
    std::vector<Ref<KiraScr1>> players1;
    Ref<KiraTop> Top1;
    Ref<triada::Enem1> Enem1; // not read
    Ref<ArtScr1> Art;

    void update() override;
    void AddPlayer1(KiraScr1* Kira1);

    static void describe(TypeRegistry& r);
};

} // namespace triada
