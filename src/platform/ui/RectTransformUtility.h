#pragma once

#include "platform/core/Math.h"

namespace triada {

class RectTransform;

// Screen-space helpers for game code; free of window headers (UiModule offers the same call).
class RectTransformUtility {
public:
    // Converts a screen point (pixels, top-left origin) into the element's local space (relative
    // to its pivot, y up); false when the element is not under a canvas.
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
};

} // namespace triada
