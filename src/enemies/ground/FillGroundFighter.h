#pragma once

#include "enemies/ground/GroundEnemy.h"
#include "enemies/ground/GroundRows.h"

namespace triada {

// The ground fighter of the Fill chapter: float health; the ice and poison balls freeze and poison it
// (TakeDamage2, TakeDamage3); every accepted ball hit credits Fill 4 experience (EddScore).
class FillGroundFighter final : public GroundEnemy<FillFighterRow> {
public:
    static void describe(TypeRegistry& r);
};

} // namespace triada
