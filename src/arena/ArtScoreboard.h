#pragma once

#include "arena/ArenaArtHero.h"
#include "arena/ArenaTop.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// The scoreboard of the networked Art heroes, fed by the room manager every frame.
class ArtScoreboard : public ArenaTop<ArenaArtHero> {
public:
    void SetTexts(const std::vector<Ref<ArenaArtHero>>& heroes) { show(heroes); }

    static void describe(TypeRegistry& r) {
        r.add<ArtScoreboard>("PlayerTop", [](TypeRegistry::Builder<ArtScoreboard>& b) {
            b.field("players", &ArtScoreboard::players);
        });
    }
};

} // namespace triada
