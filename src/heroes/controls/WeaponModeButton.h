#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "shared/Hero.h"

namespace triada {

// Art's weapon mode: close combat (`Repl`) or the shotgun (`Repl1`). `Rep` switches it while the
// hero stands on the ground and marks the change with a small hop. Not stored: every level
// starts in close combat.
class WeaponModeButton : public Behaviour {
public:
    static constexpr float kHopBelowJump = 4.2f;

    bool Repl = true;
    bool Repl1 = false;

    void start() override;
    void Rep();

    // Switches the mode held in `holder`'s `Repl`/`Repl1` while `hero` stands on the ground and
    // hops it; in the air nothing happens. The arena's switch does the same.
    template <class Holder> static void switchMode(Holder& holder, Hero& hero) {
        if (!hero.grounded()) return;
        if (holder.Repl) {
            holder.Repl = false;
            holder.Repl1 = true;
        } else if (holder.Repl1) {
            holder.Repl = true;
            holder.Repl1 = false;
        } else {
            return;
        }
        hero.rise(hero.jumpSpeed() - kHopBelowJump);
    }

    static void describe(TypeRegistry& r);

private:
    // The Art hero of the object tagged "Player": the level's, or the arena's networked one.
    Ref<Hero> art;
};

} // namespace triada
