#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace triada {

class AudioSource;

// A pickup that vanishes when the hero touches it, playing its sound. The wallet on the hero
// does the counting.
class TouchPickup : public Behaviour {
public:
    Ref<AudioSource> a;

    void onTriggerEnter(Collider2D& other) override;
};

} // namespace triada
