#pragma once

#include "arena/KiraScr1.h"
#include "arena/NetEnemy.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/core/Engine.h"

namespace triada {

class Enem2;

// What makes the arena enemy an Enem2: it fights the networked Kira hero; each projectile hit
// credits 1 experience up to hero level 8, and every hit on it once it is down counts a kill.
struct Enem2Kind {
    using Hero = KiraScr1;
    static constexpr bool kMarksDeath = false;
    static constexpr int kLastLevelCredited = 8;
    static int level(const KiraScr1& hero) { return hero.Lev; }
    static void credit(NetEnemy<Enem2Kind>& e, KiraScr1& hero) {
        ExperienceTable::kira().chain().creditAndShow(e.engine(), {hero.Lev, hero.newlevel, hero.counters}, 1,
                                                      kLastLevelCredited);
    }
    static void hit(NetEnemy<Enem2Kind>& e, KiraScr1* hero) {
        if (e.health > 0) return;
        if (hero) hero->ScorE += 1;
        e.dieAfter();
    }
};

// The melee enemy of the Kira arena.
class Enem2 : public NetEnemy<Enem2Kind> {
public:
    static void describe(TypeRegistry& r) {
        r.add<Enem2>("Enem2", [](TypeRegistry::Builder<Enem2>& b) { describeNetEnemy(b); });
    }
};

} // namespace triada
