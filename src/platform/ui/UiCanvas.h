#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace triada {

// The root of a screen-space UI: its children are laid out in reference units and scaled to
// the screen. Registered as "UiCanvas" (the game has a behaviour of its own called Canvas).
class UiCanvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 scales with the screen width, 1 with its height, in between a logarithmic blend.
    float matchWidthOrHeight = 0;
    // Canvases with a higher order draw on top and take pointer presses first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of `screen` pixels.
    float scaleFactor(Vec2 screen) const;
};

} // namespace triada
