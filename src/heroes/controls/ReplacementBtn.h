#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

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

    static void describe(TypeRegistry& r);

private:
    Ref<ArtScript> art;
};

} // namespace triada
