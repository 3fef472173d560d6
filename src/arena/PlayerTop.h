#pragma once

#include "arena/ArenaTop.h"
#include "arena/ArtScr1.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// The scoreboard of the networked Art heroes, fed by the room manager every frame.
class PlayerTop : public ArenaTop<ArtScr1> {
public:
    void SetTexts(const std::vector<Ref<ArtScr1>>& heroes) { show(heroes); }

    static void describe(TypeRegistry& r) {
        r.add<PlayerTop>("PlayerTop", [](TypeRegistry::Builder<PlayerTop>& b) { b.field("players", &PlayerTop::players); });
    }
};

} // namespace triada
