/*
 * Converts collider pieces to Box2D fixtures, mapping their points into the body frame with a
 * matrix and an offset. Each piece is checked after mapping, since scale can shrink it below what
 * Box2D handles; pieces that fail are counted and skipped, the others are created on the body and
 * noted in the record.
 */
#include "platform/physics/ShapeBaker.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonSplitter.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {
// Box2D merges corners closer than half its slop and rejects slivers; pieces that small are
// dropped here so that it never has to guess.
constexpr float kMinCornerGap = 0.006f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;

bool usablePolygon(std::vector<Vec2>& pts) {
    // Each corner is kept unless it lies near one kept before it; kept ones are moved forward.
    size_t kept = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = pts[i];
        bool near = std::any_of(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(kept),
                                [&](Vec2 q) { return glm::distance(p, q) < kMinCornerGap; });
        // Writing in place works because kept never runs ahead of i.
        if (!near) pts[kept++] = p;
    }
    pts.resize(kept);
    return pts.size() >= 3 && pts.size() <= static_cast<size_t>(b2_maxPolygonVertices) &&
           std::abs(PolygonSplitter::signedArea(pts)) > kMinArea;
}

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
} // namespace

int ShapeBaker::bake(ColliderRecord& rec, b2Body& body, const std::vector<ColliderShape>& shapes,
                     const glm::mat2& linear, Vec2 offset) {
    const Collider2D& c = *rec.collider;
    b2FixtureDef def;
    // A uniform density only sets how mass is spread over the pieces; Simulation::applyMass()
    // scales the total to the body's own mass.
    def.density = 1.0f;
    def.friction = std::max(0.0f, c.friction());
    def.restitution = std::max(0.0f, c.bounciness());
    def.isSensor = c.isTrigger();
    // Lets queries and contacts get from a fixture back to its collider, so the record must keep
    // its address while the fixture exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    // A circle cannot become an ellipse, so the larger axis scale wins: scaled by 2 and 3, radius
    // 1 becomes 3.
    float scale = std::max(glm::length(linear[0]), glm::length(linear[1]));
    auto map = [&](Vec2 p) { return linear * p + offset; };

    int dropped = 0;
    for (const ColliderShape& s : shapes) {
        switch (s.kind) {
        case ColliderShape::Kind::Circle: {
            float r = std::abs(s.radius) * scale;
            // Written as a negated comparison so that a NaN radius is dropped as well.
            if (s.points.empty() || !(r > kMinRadius)) {
                ++dropped;
                break;
            }
            b2CircleShape shape;
            shape.m_p = toB2(map(s.points[0]));
            shape.m_radius = r;
            // CreateFixture copies the shape, so a local one is enough.
            def.shape = &shape;
            rec.fixtures.push_back(body.CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(s.points.size());
            for (Vec2 p : s.points)
                pts.push_back(map(p));
            if (!usablePolygon(pts)) {
                ++dropped;
                break;
            }
            b2Vec2 corners[b2_maxPolygonVertices]; // usable outlines have no more
            for (size_t i = 0; i < pts.size(); ++i)
                corners[i] = toB2(pts[i]);
            b2PolygonShape shape;
            shape.Set(corners, static_cast<int32>(pts.size()));
            def.shape = &shape;
            rec.fixtures.push_back(body.CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Edge: {
            if (s.points.size() != 2) {
                ++dropped;
                break;
            }
            Vec2 a = map(s.points[0]), b = map(s.points[1]);
            if (glm::distance(a, b) < kMinCornerGap) {
                ++dropped;
                break;
            }
            b2EdgeShape shape;
            // Two-sided edges collide from either direction, whatever the order of the points.
            shape.SetTwoSided(toB2(a), toB2(b));
            def.shape = &shape;
            rec.fixtures.push_back(body.CreateFixture(&def));
            break;
        }
        }
    }
    return dropped;
}

} // namespace triada
