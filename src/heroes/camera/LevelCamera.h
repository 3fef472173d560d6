#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The level camera: closes 6 % of the distance to the hero every frame.
class LevelCamera : public Behaviour {
public:
    static constexpr float kFollow = 0.06f;

    Ref<GameObject> player;

    void update() override;
    // Pushes the camera away from the hero by one follow step; later frames pull it back.
    void Shake();

    static void describe(TypeRegistry& r);
};

} // namespace triada
