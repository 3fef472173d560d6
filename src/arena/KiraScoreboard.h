#pragma once

#include "arena/ArenaKiraHero.h"
#include "arena/ArenaTop.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// The scoreboard of the networked Kira heroes, fed by the room manager every frame.
class KiraScoreboard : public ArenaTop<ArenaKiraHero> {
public:
    void SetTexts1(const std::vector<Ref<ArenaKiraHero>>& heroes) { show(heroes); }

    static void describe(TypeRegistry& r) {
        r.add<KiraScoreboard>("KiraTop", [](TypeRegistry::Builder<KiraScoreboard>& b) {
            b.field("players", &KiraScoreboard::players);
        });
    }
};

} // namespace triada
