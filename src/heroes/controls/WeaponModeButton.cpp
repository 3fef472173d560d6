/*
 * Toggles Art's weapon mode through a hero reference bound at start, working alike for the level's
 * and the arena's hero.
 */
#include "heroes/controls/WeaponModeButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void WeaponModeButton::start() {
    GameObject* player = findWithTag("Player");
    art = Hero::on(player, Chapter::Art, false);
    art.setLabel("art (the ArtScript of the object tagged Player)");
    // This second lookup runs only if the first bound nothing, so the level's hero takes
    // precedence.
    if (!art) art = Hero::on(player, Chapter::Art, true);
}

void WeaponModeButton::Rep() {
    GameObject* player = findWithTag("Player");
    if (!player) return;
    // The level's hero must be bound; the arena's hero is switched only once found.
    if (Hero::on(player, Chapter::Art, false) || (Hero::on(player, Chapter::Art, true) && art))
        switchMode(*this, *art);
}

void WeaponModeButton::describe(TypeRegistry& r) {
    // Scene data finds this behaviour as "ReplacementBtn", so renaming the string would cut off
    // scenes that use it.
    r.add<WeaponModeButton>("ReplacementBtn", [](TypeRegistry::Builder<WeaponModeButton>& b) {
        b.field("Repl", &WeaponModeButton::Repl)
            .field("Repl1", &WeaponModeButton::Repl1)
            .method("Rep", &WeaponModeButton::Rep);
    });
}

} // namespace triada
