#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Flashes its sprite with the "Blink" material for 0.15 s every `period` seconds, as a hit does.
class SandboxBlinker : public Behaviour {
public:
    float period = 1.0f;
    int flashes = 0;

    void start() override;
    void Flash();
    void ResetMaterial();

    static void describe(TypeRegistry& r);
};

} // namespace triada
