#include "heroes/controls/btnJ.h"

#include "heroes/art/ArtScript.h"
#include "heroes/controls/HeroJump.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

namespace triada {

void btnJ::onPointerDown(const PointerEvent&) {
    GameObject* player = findWithTag("Player");
    if (!player) return;
    // Each hero kind is tried on its own; a scene has only one of them.
    jumpHeroOn(*player, Art);
    jumpHeroOn(*player, Kira);
    jumpHeroOn(*player, Fill);
}

} // namespace triada
