/*
 * Recolours an enemy's sprite through its HitFlash for the frozen and poisoned states, doing
 * nothing while that flash is not ready.
 */
#include "enemies/common/IceAndPoison.h"

#include "heroes/common/HitFlash.h"

namespace triada::ice_and_poison {

void tint(HitFlash& flash, int ice, int yad) {
    if (!flash.ready()) return;
    if (ice == 1) flash.tint(kIceTint);
    if (yad == 1) flash.tint(kPoisonTint);
}

void endTint(HitFlash& flash) {
    if (flash.ready()) flash.tint(kWhite);
}

} // namespace triada::ice_and_poison
