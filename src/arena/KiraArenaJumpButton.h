#pragma once

#include "arena/ArenaKiraHero.h"
#include "arena/NetJump.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The jump button of the networked Kira hero.
class KiraArenaJumpButton : public NetJump<ArenaKiraHero> {
public:
    static void describe(TypeRegistry& r) { r.add<KiraArenaJumpButton>("Jump1"); }
};

} // namespace triada
