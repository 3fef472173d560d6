#pragma once

#include "arena/NetEnemy.h"

namespace triada {

class Enem1;

// What makes the arena enemy an Enem1: it fights the networked Art hero (who earns her own
// experience) and its deaths pay nothing.
struct Enem1Kind {
    static constexpr Chapter kChapter = Chapter::Art;
    static constexpr bool kMarksDeath = true;
    static constexpr std::optional<int> kLastLevelCredited{};
    static void hit(NetEnemy<Enem1Kind>& e, Hero*) {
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
