#pragma once

#include "arena/NetJump.h"
#include "arena/ArtScr1.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The jump button of the networked Art hero.
class Jump : public NetJump<ArtScr1> {
public:
    static void describe(TypeRegistry& r) { r.add<Jump>("Jump"); }
};

} // namespace triada
