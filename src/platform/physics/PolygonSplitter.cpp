/*
 * Cleans an outline, then returns it whole or cut into triangles. Near-duplicate corners are
 * merged and the winding is made counter-clockwise first, because the convexity and ear tests rely
 * on the sign of cross(). Small convex outlines leave early; others lose one corner per pass until
 * a triangle remains.
 */
#include "platform/physics/PolygonSplitter.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {
constexpr float kWeld = 1e-4f;

// Twice the signed area of o, a, b: positive for a left turn, zero when they lie in line. For
// (0,0), (1,0), (0,1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. Points on the border count as inside, so a corner merely
// touching a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
} // namespace

float PolygonSplitter::signedArea(const std::vector<Vec2>& pts) {
    float a = 0.0f;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % n];
        // For a unit square the terms add up to 2, halved to 1; clockwise order gives -1.
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

bool PolygonSplitter::isConvex(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0) return false;
    return true;
}

std::vector<std::vector<Vec2>> PolygonSplitter::split(const std::vector<Vec2>& outline) {
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || glm::distance(pts.back(), p) > kWeld) pts.push_back(p);
    // The loop above compares neighbours only, so an outline closed by repeating its first point
    // is handled here.
    while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= kWeld)
        pts.pop_back();
    if (pts.size() < 3) return {};
    float area = signedArea(pts);
    if (std::abs(area) < 1e-6f) return {};
    if (area < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= static_cast<size_t>(kMaxCorners) && isConvex(pts)) return {pts};

    std::vector<std::vector<Vec2>> out;
    std::vector<Vec2> ring = pts;
    // Each pass cuts one ear; a ring that has none left (self-touching outline) is given up.
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue; // reflex or flat corner
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                blocked = insideTriangle(ring[j], a, b, c);
            }
            if (blocked) continue;
            out.push_back({a, b, c});
            // Removing the tip b joins a to c. A six-cornered outline thus gives at most four
            // triangles.
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;
    }
    // A flat remainder is left out, as is a ring on which the loop gave up.
    if (ring.size() == 3 && cross(ring[0], ring[1], ring[2]) > 0) out.push_back(ring);
    return out;
}

} // namespace triada
