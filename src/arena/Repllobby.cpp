/*
 * Keeps track of the networked hero tagged "Player" and passes it to ReplacementBtn::switchMode
 * when Rep is called.
 */
#include "arena/Repllobby.h"

#include "arena/ArtScr1.h"
#include "heroes/controls/ReplacementBtn.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// Looked up afresh each frame, so a hero made later is found; with none, art is null and Rep does
// nothing.
void Repllobby::update() {
    GameObject* player = findWithTag("Player");
    art = player ? player->getComponent<ArtScr1>() : nullptr;
}

void Repllobby::Rep() {
    if (ArtScr1* hero = art.tryGet()) ReplacementBtn::switchMode(*this, *hero);
}

void Repllobby::describe(TypeRegistry& r) {
    r.add<Repllobby>("Repllobby", [](TypeRegistry::Builder<Repllobby>& b) {
        b.field("Repl", &Repllobby::Repl).field("Repl1", &Repllobby::Repl1).field("art", &Repllobby::art).method("Rep", &Repllobby::Rep);
    });
}

} // namespace triada
