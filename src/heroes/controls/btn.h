#pragma once

#include "heroes/controls/PressLift.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// An action button (the scenes use `btn` and `BTN1` alike).
class btn : public PressLift {
public:
    static void describe(TypeRegistry& r) { r.add<btn>("btn"); }
};

} // namespace triada
