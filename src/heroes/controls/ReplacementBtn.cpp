#include "heroes/controls/ReplacementBtn.h"

#include "heroes/art/ArtScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

namespace {
// Switches the mode of a grounded hero and hops it; in the air nothing happens.
template <class Hero> void switchMode(ReplacementBtn& b, Hero& hero) {
    if (!hero.isGrounded) return;
    if (b.Repl) {
        b.Repl = false;
        b.Repl1 = true;
    } else if (b.Repl1) {
        b.Repl = true;
        b.Repl1 = false;
    } else {
        return;
    }
    hero.rb->setVelocity(Vec2(0, hero.jumpForce - ReplacementBtn::kHopBelowJump));
}
} // namespace

void ReplacementBtn::start() {
    GameObject* player = findWithTag("Player");
    art = player ? player->getComponent<ArtScript>() : nullptr;
    art.setLabel("art (the ArtScript of the object tagged Player)");
}

void ReplacementBtn::Rep() {
    GameObject* player = findWithTag("Player");
    if (!player || !player->getComponent<ArtScript>()) return;
    switchMode(*this, *art);
}

void ReplacementBtn::describe(TypeRegistry& r) {
    r.add<ReplacementBtn>("ReplacementBtn", [](TypeRegistry::Builder<ReplacementBtn>& b) {
        b.field("Repl", &ReplacementBtn::Repl).field("Repl1", &ReplacementBtn::Repl1).method("Rep", &ReplacementBtn::Rep);
    });
}

} // namespace triada
