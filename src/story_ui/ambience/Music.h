#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Background music that carries on across scene loads. There is only ever one music object:
// a scene bringing the tune that already plays drops its own copy, so the music neither
// doubles nor starts over; a scene bringing another tune replaces the old one.
class Music : public Behaviour {
public:
    Ref<GameObject> aud;

    void awake() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
