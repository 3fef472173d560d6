#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The burst left where a flyer is shot down or falls into a death zone: it swells and fades
// over `lifetime` seconds, then removes itself.
class BlastEffect : public Behaviour {
public:
    float lifetime = 0.6f;
    float growth = 1.5f; // extra scale reached at the end

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);

private:
    float age_ = 0;
};

} // namespace triada
