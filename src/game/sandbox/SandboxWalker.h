#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A hero-sized body driven by the "Horizontal" axis; faces the way it walks.
class SandboxWalker : public Behaviour {
public:
    float speed = 5.0f;

    void fixedUpdate() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
