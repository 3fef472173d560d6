#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class AudioSource;

// Plays its object's own sound when a button or an animation asks.
class SoundPlayer : public Behaviour {
public:
    void start() override;
    void audio();

    static void describe(TypeRegistry& r);

private:
    Ref<AudioSource> a;
};

} // namespace triada
