#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

class ArtScr1;
class ArtScript;

// Art's weapon mode: close combat (`Repl`) or the shotgun (`Repl1`). `Rep` switches it while the
// hero stands on the ground and marks the change with a small hop. Not stored: every level
// starts in close combat.
class ReplacementBtn : public Behaviour {
public:
    static constexpr float kHopBelowJump = 4.2f;

    bool Repl = true;
    bool Repl1 = false;

    void start() override;
    void Rep();

    // Switches the mode held in `holder`'s `Repl`/`Repl1` while `hero` stands on the ground and
    // hops it; in the air nothing happens. The arena's switch does the same.
    template <class Holder, class Hero> static void switchMode(Holder& holder, Hero& hero) {
        if (!hero.isGrounded) return;
        if (holder.Repl) {
            holder.Repl = false;
            holder.Repl1 = true;
        } else if (holder.Repl1) {
            holder.Repl = true;
            holder.Repl1 = false;
        } else {
            return;
        }
        hero.rb->setVelocity(Vec2(0, hero.jumpForce - kHopBelowJump));
    }

    static void describe(TypeRegistry& r);

private:
    Ref<ArtScript> art;
    // The networked Art hero, when the scene's hero is one.
    Ref<ArtScr1> Art1;
};

} // namespace triada
