#pragma once

#include "platform/core/Math.h"

namespace triada {

// An axis-aligned rectangle: `x, y` is its minimum corner. In canvas and local space y grows
// upwards; in screen space (pixels, top-left origin) it grows downwards.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so that a press exactly on the border still counts.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

} // namespace triada
