#pragma once

#include "arena/NetEnemy.h"

namespace triada {

class KiraArenaFoe;

// What makes the arena enemy an Enem2: it fights the networked Kira hero; each projectile hit
// credits 1 experience up to hero level 8, and every hit on it once it is down counts a kill.
struct KiraArenaFoeKind {
    static constexpr Chapter kChapter = Chapter::Kira;
    static constexpr bool kMarksDeath = false;
    static constexpr std::optional<int> kLastLevelCredited = 8;
    static void hit(NetEnemy<KiraArenaFoeKind>& e, Hero* hero) {
        if (e.health > 0) return;
        if (hero) hero->kills() += 1;
        e.dieAfter();
    }
};

// The melee enemy of the Kira arena.
class KiraArenaFoe : public NetEnemy<KiraArenaFoeKind> {
public:
    static void describe(TypeRegistry& r) {
        r.add<KiraArenaFoe>("Enem2", [](TypeRegistry::Builder<KiraArenaFoe>& b) { describeNetEnemy(b); });
    }
};

} // namespace triada
