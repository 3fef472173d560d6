#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Stores its two scene values under "Flipp1" and "Flipp2" every frame.
class FlipStore : public Behaviour {
public:
    float Flipp1 = 0;
    float Flipp2 = 0;

    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
