#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A short-lived effect: its sprite grows and fades out over `seconds`, then the object is gone.
class EffectFade : public Behaviour {
public:
    float seconds = 0.5f;
    float grow = 1.5f; // scale reached at the end

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);

private:
    float age_ = 0;
    float alpha_ = 1;
};

} // namespace triada
