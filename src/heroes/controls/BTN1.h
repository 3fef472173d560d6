#pragma once

#include "heroes/controls/PressLift.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// An action button, the same as `btn`.
class BTN1 : public PressLift {
public:
    static void describe(TypeRegistry& r) { r.add<BTN1>("BTN1"); }
};

} // namespace triada
