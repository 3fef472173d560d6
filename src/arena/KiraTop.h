#pragma once

#include "arena/ArenaTop.h"
#include "arena/KiraScr1.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// The scoreboard of the networked Kira heroes, fed by the room manager every frame.
class KiraTop : public ArenaTop<KiraScr1> {
public:
    void SetTexts1(const std::vector<Ref<KiraScr1>>& heroes) { show(heroes); }

    static void describe(TypeRegistry& r) {
        r.add<KiraTop>("KiraTop", [](TypeRegistry::Builder<KiraTop>& b) { b.field("players", &KiraTop::players); });
    }
};

} // namespace triada
