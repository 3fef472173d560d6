#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The start scene's timer: every frame it arms `Men` for 1.7 s later; the first call,
// armed on the first frame, leaves for "(1)" and the rest vanish with the scene.
class StartSceneTimer : public Behaviour {
public:
    void update() override;
    void Men();

    static void describe(TypeRegistry& r);
};

} // namespace triada
