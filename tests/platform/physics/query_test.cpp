/*
 * Checks the circle, point and ray queries of the physics world against one fixed scene of static
 * colliders. The overlap queries return colliders, which names() turns into object names so that
 * both the set and its order can be compared; the ray query returns a single hit with its
 * geometry. Layer masks have one bit per layer, and the tests combine them with shapes that just
 * reach or just miss a target. No test runs a simulation step, so the queries have to work on the
 * scene as code left it.
 */
#include "PhysicsFixture.h"

namespace triada::testing {
namespace {

// Three static colliders made out of left-to-right order: a trigger circle B (layer 9) at x = 3,
// a unit box A (layer 8) at x = 0 and a unit box C (layer 8) turned 45 degrees at x = 6, plus
// a disabled box at the origin that must never be found.
class QueryTest : public PhysicsFixture {
protected:
    QueryTest() {
        GameObject& b = object("B", Vec2(3, 0), 9);
        circle(b, 0.5f, true);
        GameObject& a = object("A", Vec2(0, 0), 8);
        box(a, Vec2(1, 1));
        GameObject& c = object("C", Vec2(6, 0), 8);
        // Turned by 45 degrees, the unit box reaches half its diagonal, about 0.707, along each
        // axis, so it covers x from 5.293 to 6.707 at y = 0.
        c.transform().setEulerAngles(Vec3(0, 0, 45));
        box(c, Vec2(1, 1));
        GameObject& off = object("Off", Vec2(0, 0), 8);
        box(off, Vec2(1, 1)).setEnabled(false);
    }
    static std::vector<std::string> names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found)
            out.push_back(c->gameObject().name());
        return out;
    }
};

constexpr unsigned kAll = PhysicsWorld::kAllLayers;
constexpr unsigned kL8 = 1u << 8, kL9 = 1u << 9;

struct CircleCase {
    const char* what;
    Vec2 centre;
    float radius;
    unsigned mask;
    std::vector<std::string> expected;
};

// Box A ends at x = 0.5. A circle at x = 1 with radius 0.52 reaches 0.48 and touches it, while
// radius 0.46 stops at 0.54. The point (6.6, 0.6) lies within the bounds of C, but its offsets
// from the centre add up to 1.2, more than the 0.707 the turned box allows. The order B, A, C
// follows creation and not position.
TEST_F(QueryTest, OverlapCircleFindsExactShapesOnMaskedLayersInCreationOrder) {
    const CircleCase cases[] = {
        {"inside the box", {0, 0}, 0.1f, kAll, {"A"}},
        {"just reaching the box side", {1.0f, 0}, 0.52f, kAll, {"A"}},
        {"just short of the box side", {1.0f, 0}, 0.46f, kAll, {}},
        {"box layer not in mask", {0, 0}, 0.1f, kL9, {}},
        {"box layer in mask", {0, 0}, 0.1f, kL8, {"A"}},
        {"trigger found", {3, 0}, 0.1f, kAll, {"B"}},
        {"just reaching the circle", {4.0f, 0}, 0.52f, kAll, {"B"}},
        {"just short of the circle", {4.0f, 0}, 0.47f, kAll, {}},
        {"inside the turned box's bounds, outside the box", {6.6f, 0.6f}, 0.05f, kAll, {}},
        {"inside the turned box", {6.6f, 0}, 0.05f, kAll, {"C"}},
        {"everything, in creation order", {3, 0}, 10.0f, kAll, {"B", "A", "C"}},
        {"two layers", {1.5f, 0}, 1.6f, kL8 | kL9, {"B", "A"}},
        {"no layers", {3, 0}, 10.0f, 0u, {}},
    };
    for (const CircleCase& c : cases)
        EXPECT_EQ(names(physics->overlapCircle(c.centre, c.radius, c.mask)), c.expected) << c.what;
}

TEST_F(QueryTest, QueriesSeeCodeChangesBeforeTheNextStep) {
    GameObject& late = object("Late", Vec2(20, 0), 8);
    circle(late, 0.5f);
    EXPECT_EQ(names(physics->overlapCircle(Vec2(20, 0), 0.1f, kAll)), std::vector<std::string>{"Late"});
    late.transform().setPosition(Vec3(30, 0, 0));
    EXPECT_TRUE(physics->overlapCircle(Vec2(20, 0), 0.1f, kAll).empty());
    EXPECT_EQ(names(physics->overlapCircle(Vec2(30, 0), 0.1f, kAll)), std::vector<std::string>{"Late"});
    // Mask kL8 would have found the object before this change, so an empty result shows that the
    // new layer is already in use.
    late.setLayer(9);
    EXPECT_TRUE(physics->overlapCircle(Vec2(30, 0), 0.1f, kL8).empty());
    late.setActive(false);
    EXPECT_TRUE(physics->overlapCircle(Vec2(30, 0), 0.1f, kAll).empty());
}

TEST_F(QueryTest, OverlapPointTestsTheShapeItself) {
    // Only A is expected, although the disabled box covers the same point.
    EXPECT_EQ(names(physics->overlapPoint(Vec2(0.4f, -0.4f), kAll)), std::vector<std::string>{"A"});
    EXPECT_TRUE(physics->overlapPoint(Vec2(0.6f, 0), kAll).empty());
    EXPECT_TRUE(physics->overlapPoint(Vec2(6.6f, 0.6f), kAll).empty());
    EXPECT_EQ(names(physics->overlapPoint(Vec2(6.6f, 0), kAll)), std::vector<std::string>{"C"});
    EXPECT_TRUE(physics->overlapPoint(Vec2(0, 0), kL9).empty());
}

struct RayCase {
    const char* what;
    Vec2 origin, direction;
    float distance;
    unsigned mask;
    // False makes the ray pass through trigger colliders such as B.
    bool triggers;
    const char* expected; // null: nothing hit
    Vec2 point, normal;
};

TEST_F(QueryTest, RaycastReportsTheNearestHit) {
    // The sine and cosine of 45 degrees, which is also half the diagonal of a unit box; it serves
    // both for the slanted normal and for the place of the hit.
    const float k = 0.70710678f;
    const RayCase cases[] = {
        {"box face", {-5, 0}, {1, 0}, 20, kAll, true, "A", {-0.5f, 0}, {-1, 0}},
        {"too short", {-5, 0}, {1, 0}, 4, kAll, true, nullptr, {}, {}},
        {"box layer masked out, long direction", {-5, 0}, {2, 0}, 20, kL9, true, "B", {2.5f, 0}, {-1, 0}},
        {"trigger circle", {1, 0}, {1, 0}, 20, kAll, true, "B", {2.5f, 0}, {-1, 0}},
        {"triggers skipped", {1, 0.2f}, {1, 0}, 20, kAll, false, "C", {6 - (k - 0.2f), 0.2f}, {-k, k}},
        {"straight down onto the box", {0, 5}, {0, -1}, 10, kAll, true, "A", {0, 0.5f}, {0, 1}},
    };
    for (const RayCase& c : cases) {
        RaycastHit2D hit = physics->raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            // A miss has no collider or geometry to compare, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.what;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f) << c.what;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f) << c.what;
        EXPECT_NEAR(hit.distance, glm::distance(c.origin, hit.point), 1e-3f) << c.what;
        EXPECT_NEAR(hit.fraction, hit.distance / c.distance, 1e-4f) << c.what;
    }
}

} // namespace
} // namespace triada::testing
