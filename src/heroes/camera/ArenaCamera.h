#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The arena camera: follows like the level camera once the locally owned networked hero has
// set `player` on its start; until then it stays put.
class ArenaCamera : public Behaviour {
public:
    Ref<Transform> player;

    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
