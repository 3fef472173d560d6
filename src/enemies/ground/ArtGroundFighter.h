#pragma once

#include "enemies/ground/GroundEnemy.h"
#include "enemies/ground/GroundRows.h"

namespace triada {

// The ground fighter of the Art chapter: melee hits gain the attack upgrade's bonus; `Fly` = 1 throws the
// body down on death.
class ArtGroundFighter final : public GroundEnemy<ArtFighterRow> {
public:
    static void describe(TypeRegistry& r);
};

} // namespace triada
