#include "heroes/controls/ReplacementBtn.h"

#include "arena/ArtScr1.h"
#include "heroes/art/ArtScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void ReplacementBtn::start() {
    GameObject* player = findWithTag("Player");
    art = player ? player->getComponent<ArtScript>() : nullptr;
    art.setLabel("art (the ArtScript of the object tagged Player)");
    if (!art && player) Art1 = player->getComponent<ArtScr1>();
}

void ReplacementBtn::Rep() {
    GameObject* player = findWithTag("Player");
    if (!player) return;
    if (player->getComponent<ArtScript>())
        switchMode(*this, *art);
    else if (player->getComponent<ArtScr1>() && Art1)
        switchMode(*this, *Art1);
}

void ReplacementBtn::describe(TypeRegistry& r) {
    r.add<ReplacementBtn>("ReplacementBtn", [](TypeRegistry::Builder<ReplacementBtn>& b) {
        b.field("Repl", &ReplacementBtn::Repl).field("Repl1", &ReplacementBtn::Repl1).method("Rep", &ReplacementBtn::Rep);
    });
}

} // namespace triada
