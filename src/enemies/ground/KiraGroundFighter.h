#pragma once

#include "enemies/ground/GroundEnemy.h"
#include "enemies/ground/GroundRows.h"

namespace triada {

// The ground fighter of the Kira chapter: blind to Kira in stealth; every accepted projectile hit credits
// Kira 1 experience; `CloneKira` marks Kira's clone.
class KiraGroundFighter final : public GroundEnemy<KiraFighterRow> {
public:
    static void describe(TypeRegistry& r);
};

} // namespace triada
