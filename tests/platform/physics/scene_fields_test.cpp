/*
 * Loads small scenes from JSON text and checks that the physics components come out with the
 * values written there. load() parses the text and runs the scene loader inside the engine's scene
 * replacement, after which the tests find objects by name. The first test also simulates the
 * loaded scene to show that the shapes really collide; the second catches the log to see how a
 * wrong value is reported.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene_io/SceneLoader.h"

namespace triada::testing {
namespace {

class SceneFieldsTest : public PhysicsFixture {
protected:
    void load(const std::string& json) {
        // The asset folder does not exist, so a scene given here has to carry all it needs in its
        // JSON.
        SceneLoader loader(engine, "/nonexistent-assets");
        engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
    }
};

TEST_F(SceneFieldsTest, SceneDataBuildsBodiesAndEveryColliderKind) {
    load(R"({"objects": [
      {"name": "Hero", "position": [0, 3], "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0.5, "mass": 2,
         "freezeRotation": true, "linearDrag": 0.1},
        {"type": "CapsuleCollider2D", "size": [0.5, 1.0], "direction": "Vertical", "offset": [0, 0.5]}]},
      {"name": "Floor", "components": [{"type": "EdgeCollider2D", "points": [[-5, 0], [0, 0], [5, 0]]}]},
      {"name": "Coin", "position": [2, 0.5], "components": [
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]},
      {"name": "Ramp", "components": [
        {"type": "PolygonCollider2D", "points": [[10, 0], [14, 0], [14, 2], [12, 0.5]]}]},
      {"name": "Lift", "position": [20, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [3, 0.5], "friction": 0.9}]}
    ]})");
    GameObject* hero = engine.world().find("Hero");
    // The hero pointer is used throughout the rest of the test, so a failed lookup has to end it
    // here.
    ASSERT_TRUE(hero);
    auto* rb = hero->getComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_FLOAT_EQ(rb->linearDrag(), 0.1f);
    EXPECT_EQ(engine.world().find("Lift")->getComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(engine.world().find("Lift")->getComponent<BoxCollider2D>()->friction(), 0.9f);
    EXPECT_TRUE(engine.world().find("Coin")->getComponent<CircleCollider2D>()->isTrigger());

    // The capsule's bottom sits at the hero's origin, so the hero comes to rest on the line.
    steps(200);
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.03f);
    // The lift is kinematic: gravity leaves it where it is.
    EXPECT_EQ(Vec2(engine.world().find("Lift")->transform().position()), Vec2(20, 0));

    // The ramp is concave: points inside its outline's hull but outside the outline are free.
    const struct {
        Vec2 p;
        bool inside;
    } probes[] = {{{13, 0.5f}, true}, {{11, 0.1f}, true}, {{12.5f, 1.1f}, false}, {{11, 0.4f}, false}};
    // At x = 11 the outline is 0.25 high, so 0.1 is inside and 0.4 outside. At x = 12.5 it is
    // 0.875 high, so 1.1 is outside although the hull reaches 1.25 there. Expecting a size of
    // exactly 1 also means that the concave shape is reported once.
    for (const auto& c : probes)
        EXPECT_EQ(physics->overlapPoint(c.p).size(), c.inside ? 1u : 0u) << c.p.x << "," << c.p.y;
}

TEST_F(SceneFieldsTest, UnknownBodyTypeIsReportedWithObjectAndField) {
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    load(
        R"({"objects": [{"name": "Ghost", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})");
    // The sink refers to the local list, so it is removed before the checks, where a failed ASSERT
    // would leave the test early.
    Log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    for (const char* part : {"Ghost", "Rigidbody2D", "bodyType", "Floating"})
        EXPECT_NE(lines[0].find(part), std::string::npos) << part << " missing from: " << lines[0];
    // The wrong value does not cost the object its component: the body is still created and is
    // Dynamic.
    EXPECT_EQ(engine.world().find("Ghost")->getComponent<Rigidbody2D>()->bodyType(), BodyType::Dynamic);
}

} // namespace
} // namespace triada::testing
