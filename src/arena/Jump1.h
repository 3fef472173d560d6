#pragma once

#include "arena/NetJump.h"
#include "arena/KiraScr1.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The jump button of the networked Kira hero.
class Jump1 : public NetJump<KiraScr1> {
public:
    static void describe(TypeRegistry& r) { r.add<Jump1>("Jump1"); }
};

} // namespace triada
