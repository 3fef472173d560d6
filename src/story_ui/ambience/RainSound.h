#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class AudioSource;

// The rain's sound: silent while the game stands still (pause, death panel), and going on
// where it stopped once the game runs again.
class RainSound : public Behaviour {
public:
    Ref<AudioSource> Rainn;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);

private:
    bool pausedHere_ = false;
};

} // namespace triada
