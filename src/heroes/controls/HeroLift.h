#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class LevelHero;

// A trigger that lifts the chosen hero (`who`: 0 Art, 2 Kira, 3 Fill) on every physics step
// in which it rests on ground. On start it moves itself into place beside the hero.
class HeroLift : public Behaviour {
public:
    static constexpr float kLift = 4.0f;

    int who = 0;

    void start() override;
    void onTriggerStay(Collider2D& other) override;

    static void describe(TypeRegistry& r);

private:
    Ref<LevelHero> hero_;
};

} // namespace triada
