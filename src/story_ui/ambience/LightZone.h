#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A light zone: each time the hero walks out of it the light flips, and the hero is drawn at
// full brightness while it is on, dimmed to grey while it is off.
class LightZone : public Behaviour {
public:
    bool LightOpen = false;

    void start() override;
    void onTriggerExit(Collider2D& other) override;
    void OrLight();

    static void describe(TypeRegistry& r);

private:
    Ref<GameObject> Player;
};

} // namespace triada
