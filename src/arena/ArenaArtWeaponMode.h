#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class ArenaArtHero;

// The weapon mode of the local arena Art hero: close combat (`Repl`) or the shotgun (`Repl1`).
// `Rep` switches it while the hero stands on the ground, with a small hop; not stored.
class ArenaArtWeaponMode : public Behaviour {
public:
    bool Repl = true;
    bool Repl1 = false;
    Ref<ArenaArtHero> art;

    void update() override;
    void Rep();

    static void describe(TypeRegistry& r);
};

} // namespace triada
