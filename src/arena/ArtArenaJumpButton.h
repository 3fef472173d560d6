#pragma once

#include "arena/ArenaArtHero.h"
#include "arena/NetJump.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The jump button of the networked Art hero.
class ArtArenaJumpButton : public NetJump<ArenaArtHero> {
public:
    static void describe(TypeRegistry& r) { r.add<ArtArenaJumpButton>("Jump"); }
};

} // namespace triada
