#pragma once

#include "arena/NetEnemy.h"

namespace triada {

class ArtArenaFoe;

// What makes the arena enemy an Enem1: it fights the networked Art hero (who earns her own
// experience) and its deaths pay nothing.
struct ArtArenaFoeKind {
    static constexpr Chapter kChapter = Chapter::Art;
    static constexpr bool kMarksDeath = true;
    static constexpr std::optional<int> kLastLevelCredited{};
    static void hit(NetEnemy<ArtArenaFoeKind>& e, Hero*) {
        if (e.health > 0) return;
        e.Death = true;
        e.dieAfter();
    }
};

// The melee enemy of the Art arena.
class ArtArenaFoe : public NetEnemy<ArtArenaFoeKind> {
public:
    static void describe(TypeRegistry& r) {
        r.add<ArtArenaFoe>("Enem1", [](TypeRegistry::Builder<ArtArenaFoe>& b) {
            describeNetEnemy(b);
            b.field("Death", &ArtArenaFoe::Death);
        });
    }
};

} // namespace triada
