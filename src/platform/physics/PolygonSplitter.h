#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace triada {

// Cuts a simple polygon outline into convex pieces Box2D accepts (at most 8 corners each):
// a small convex outline stays whole, anything else is split into triangles by ear clipping.
class PolygonSplitter {
public:
    static constexpr int kMaxCorners = 8;
    // Degenerate outlines (fewer than three distinct corners, no area) give no pieces.
    static std::vector<std::vector<Vec2>> split(const std::vector<Vec2>& outline);
    static bool isConvex(const std::vector<Vec2>& ccwOutline);
    static float signedArea(const std::vector<Vec2>& outline);
};

} // namespace triada
