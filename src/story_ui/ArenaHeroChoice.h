#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The arena hero choice of a scene: 0 Art, 1 Kira. Stored as "Or" every frame for the arena
// HUD and the arena managers.
class ArenaHeroChoice : public Behaviour {
public:
    int Or = 0;

    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
