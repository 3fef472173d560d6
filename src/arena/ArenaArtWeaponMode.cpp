/*
 * Looks up the object tagged Player again on every frame and keeps its arena Art hero, so that Rep
 * switches the mode on the hero present now and does nothing while there is none.
 */
#include "arena/ArenaArtWeaponMode.h"

#include "arena/ArenaArtHero.h"
#include "heroes/controls/WeaponModeButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void ArenaArtWeaponMode::update() {
    GameObject* player = findWithTag("Player");
    art = player ? player->getComponent<ArenaArtHero>() : nullptr;
}

void ArenaArtWeaponMode::Rep() {
    if (ArenaArtHero* hero = art.tryGet()) WeaponModeButton::switchMode(*this, *hero);
}

void ArenaArtWeaponMode::describe(TypeRegistry& r) {
    r.add<ArenaArtWeaponMode>("Repllobby", [](TypeRegistry::Builder<ArenaArtWeaponMode>& b) {
        b.field("Repl", &ArenaArtWeaponMode::Repl)
            .field("Repl1", &ArenaArtWeaponMode::Repl1)
            .field("art", &ArenaArtWeaponMode::art)
            .method("Rep", &ArenaArtWeaponMode::Rep);
    });
}

} // namespace triada
