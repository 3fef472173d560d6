#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace triada {

class GameObject;
class SpriteRenderer;

// The hit flash of the Kira and Fill heroes: the "Blink" material replaces the sprite's own for a
// moment. Tints (speed burst, stealth) go to the own material, which the flash puts back.
class HitFlash {
public:
    static constexpr float kSeconds = 0.15f;

    // Takes the object's sprite renderer and its current material as the own one.
    void setup(GameObject& obj);
    bool ready() const { return renderer_.valid(); }
    void flash();
    void reset();
    void tint(Color c);
    Color tintColor() const { return own_.color; }

private:
    Ref<SpriteRenderer> renderer_;
    Material blink_;
    Material own_;
};

} // namespace triada
