#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

// The hubs' and maps' navigation buttons: each operation loads one scene by name, and
// "BackToHub" returns a screen opened from several hubs to the one it was opened from (the
// hero choice when it was none of them).
class SceneLinks : public Behaviour {
public:
    struct Route {
        const char* operation;
        const char* scene;
    };
    static const Route kRoutes[];
    static const size_t kRouteCount;

    static void describe(TypeRegistry& r);
};

} // namespace triada
