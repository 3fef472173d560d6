#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

class LevelHero;

// The jump button of the three heroes: a press jumps the hero on the object tagged "Player"
// when it stands on the ground; in the air nothing happens.
class JumpButton : public Behaviour {
public:
    void onPointerDown(const PointerEvent&) override;

    static void describe(TypeRegistry& r) { r.add<JumpButton>("btnJ"); }

private:
    // The hero found at the last press.
    Ref<LevelHero> hero_;
};

} // namespace triada
