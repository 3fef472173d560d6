#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class LevelHero;

// A checkpoint: each time the hero passes it gives back what the hero has recorded as spent of
// its stats (without clamping to the capacity); anything else passing clears the flag.
class CheckpointController : public Behaviour {
public:
    Ref<GameObject> Checkpoint; // set in the scenes, not used here
    Ref<GameObject> Player;     // set in the scenes, not used here
    bool point = false;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;

    static void describe(TypeRegistry& r);

private:
    void refill(GameObject& hero);

    Ref<Animator> anim;
    Ref<LevelHero> hero_;
};

} // namespace triada
