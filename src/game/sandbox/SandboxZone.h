#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class SpriteRenderer;
class Text;

// The sandbox's trigger zone: turns green while something is inside and counts entries.
class SandboxZone : public Behaviour {
public:
    Ref<Text> label;
    int entries = 0;
    int inside = 0;

    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
    void update() override;
    void ResetCount() { entries = 0; }

    static void describe(TypeRegistry& r);
};

} // namespace triada
