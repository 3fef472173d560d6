#pragma once

#include "arena/ArtScr1.h"
#include "arena/NetEnemy.h"

namespace triada {

class Enem1;

// What makes the arena enemy an Enem1: it fights the networked Art hero and its deaths pay nothing.
struct Enem1Kind {
    using Hero = ArtScr1;
    static constexpr bool kMarksDeath = true;
    static int level(const ArtScr1& hero) { return hero.Level; }
    static void credit(NetEnemy<Enem1Kind>&, ArtScr1&) {}
    static void hit(NetEnemy<Enem1Kind>& e, ArtScr1*) {
        if (e.health > 0) return;
        e.Death = true;
        e.dieAfter();
    }
};

// The melee enemy of the Art arena.
class Enem1 : public NetEnemy<Enem1Kind> {
public:
    static void describe(TypeRegistry& r) {
        r.add<Enem1>("Enem1", [](TypeRegistry::Builder<Enem1>& b) {
            describeNetEnemy(b);
            b.field("Death", &Enem1::Death);
        });
    }
};

} // namespace triada
