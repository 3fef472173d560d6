/*
 * Binds the Art hero at start and, on Rep, hands it to switchMode to change the weapon mode.
 */
#include "heroes/controls/ReplacementBtn.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void ReplacementBtn::start() {
    GameObject* player = findWithTag("Player");
    art = Hero::on(player, Chapter::Art, false);
    art.setLabel("art (the ArtScript of the object tagged Player)");
    // The arena's hero is looked for just when the level's lookup found none.
    if (!art) art = Hero::on(player, Chapter::Art, true);
}

void ReplacementBtn::Rep() {
    // The tagged object is looked up again on each press, so a press without a player changes
    // nothing.
    GameObject* player = findWithTag("Player");
    if (!player) return;
    // The level's hero must be bound; the arena's hero is switched only once found.
    if (Hero::on(player, Chapter::Art, false) || (Hero::on(player, Chapter::Art, true) && art))
        switchMode(*this, *art);
}

void ReplacementBtn::describe(TypeRegistry& r) {
    r.add<ReplacementBtn>("ReplacementBtn", [](TypeRegistry::Builder<ReplacementBtn>& b) {
        b.field("Repl", &ReplacementBtn::Repl).field("Repl1", &ReplacementBtn::Repl1).method("Rep", &ReplacementBtn::Rep);
    });
}

} // namespace triada
