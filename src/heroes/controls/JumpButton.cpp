#include "heroes/controls/JumpButton.h"

#include "platform/core/GameObject.h"
#include "shared/LevelHero.h"

namespace triada {

void JumpButton::onPointerDown(const PointerEvent&) {
    GameObject* player = findWithTag("Player");
    if (!player) return;
    // A scene has one level hero; whichever it is jumps.
    for (LevelHero* hero : player->getComponents<LevelHero>()) {
        hero_ = hero;
        hero->groundJump();
    }
}

} // namespace triada
