/*
 * Applies a list of damage rules to one touched object and reports whether the projectile is used
 * up; an empty list gives false.
 */
#include "heroes/projectiles/KiraFillHits.h"

#include "heroes/art/DamageEntry.h"

namespace triada {

bool applyHits(GameObject& touched, std::span<const HitRule> rules, int damage) {
    bool spent = false;
    // The damage call stands in the condition, so later rules still strike after an earlier one
    // has spent the projectile.
    for (const HitRule& rule : rules)
        if (DamageEntry::call(touched, rule.kind, rule.operation, damage))
            spent = spent || rule.removesProjectile;
    return spent;
}

} // namespace triada
