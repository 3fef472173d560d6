#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// Sits on some HUD objects of the scenes without doing anything; kept so those scenes load.
class InertHudMarker : public Behaviour {
public:
    static void describe(TypeRegistry& r) { r.add<InertHudMarker>("BulletTxt"); }
};

} // namespace triada
