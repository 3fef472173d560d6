/*
 * Checks how rigid bodies move and how they stay in step with the transforms, layers and
 * components of their objects. The tests build a small scene, run a fixed number of steps and
 * compare the outcome with a value worked out by hand, such as a fall distance or a resting
 * height. Tests that loop over cases destroy their objects and run one more step before the next
 * round, so that a new object meets nothing left over at the same spot. Gravity, layer names and
 * collision settings belong to the test's own engine and last across the rounds of one test.
 */
#include "PhysicsFixture.h"

#include "platform/core/Errors.h"

#include <nlohmann/json.hpp>

namespace triada::testing {
namespace {

class BodyTest : public PhysicsFixture {};

// Sets the horizontal velocity outright every physics step, as the heroes do.
class Runner : public Behaviour {
public:
    float speed = 3.0f;
    // Only the horizontal part is replaced; the vertical speed is passed back unchanged so that
    // gravity and ground contact keep working. The body is not checked for null, so the object
    // needs a Rigidbody2D before its first physics step.
    void fixedUpdate() override {
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        rb->setVelocity(Vec2(speed, rb->velocity().y));
    }
};

TEST_F(BodyTest, DynamicBoxFallsUnderGravityAndRestsOnGround) {
    ground();
    GameObject& crate = object("Crate", Vec2(0, 5));
    Rigidbody2D& rb = body(crate);
    box(crate, Vec2(1, 1));
    steps(25);
    // Semi-implicit Euler: y = y0 - g dt^2 n(n+1)/2 after n steps.
    EXPECT_NEAR(pos(crate).y, 5.0f - 9.81f * 0.0004f * 25 * 26 / 2, 0.01f);
    // After 25 steps, or 0.5 s, the speed is about -9.81 * 0.5 = -4.9, which is well past this
    // bound.
    EXPECT_LT(rb.velocity().y, -4.0f);
    steps(200);
    // The crate is 1 high, so its centre rests half of that above the floor's top at 0.
    EXPECT_NEAR(pos(crate).y, 0.5f, 0.03f);
    EXPECT_NEAR(pos(crate).x, 0.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().eulerAngles().z, 0.0f, 0.01f);
}

// For 10 steps n(n+1)/2 is 55, and dt squared is 0.0004. Normal gravity therefore drops the crate
// by 9.81 * 0.0004 * 55 = 0.216, from 5 to about 4.784, and scale 2 doubles that drop. Gravity of
// +4 lifts it by 0.088.
TEST_F(BodyTest, GravityAndGravityScaleDecideTheFall) {
    const struct {
        Vec2 gravity;
        float scale;
        float expectedY;
    } cases[] = {{{0, -9.81f}, 1, 5 - 9.81f * 0.0004f * 55},
                 {{0, -9.81f}, 0, 5},
                 {{0, -9.81f}, 2, 5 - 2 * 9.81f * 0.0004f * 55},
                 {{0, 0}, 1, 5},
                 {{0, 4}, 1, 5 + 4 * 0.0004f * 55}};
    for (const auto& c : cases) {
        physics->setGravity(c.gravity);
        GameObject& crate = object("Crate", Vec2(0, 5));
        body(crate).setGravityScale(c.scale);
        box(crate, Vec2(1, 1));
        steps(10);
        EXPECT_NEAR(pos(crate).y, c.expectedY, 1e-3f) << "gravity " << c.gravity.y << " scale " << c.scale;
        engine.destroy(crate);
        steps(1);
    }
}

// With a slippery sole the hero covers exactly speed x time; ground friction takes a little
// of each step's speed back, as it would from any body sliding on the ground.
TEST_F(BodyTest, VelocitySetOutrightEachStepMovesAtThatSpeed) {
    ground();
    for (float friction : {0.0f, 0.4f}) {
        GameObject& hero = object("Hero", Vec2(0, 0.52f));
        body(hero).setFreezeRotation(true);
        box(hero, Vec2(1, 1)).setFriction(friction);
        hero.addComponent<Runner>();
        // The hero starts 0.02 above its resting height. These steps let it settle, so that the
        // measured stretch begins with the hero on the ground.
        steps(10);
        float x0 = pos(hero).x;
        // 50 steps are one second, so speed 3 covers 3 units when nothing slows the hero down.
        steps(50);
        float covered = pos(hero).x - x0;
        if (friction == 0.0f)
            EXPECT_NEAR(covered, 3.0f, 0.005f);
        else
            EXPECT_TRUE(covered > 2.85f && covered < 2.99f) << covered;
        EXPECT_NEAR(pos(hero).y, 0.5f, 0.03f);
        engine.destroy(hero);
        steps(1);
    }
}

// A box dropped with its centre past a ledge tips over unless its rotation is frozen; either
// way the mirror (half turn about y) it was placed with stays.
TEST_F(BodyTest, FrozenRotationNeverTouchesTheTransformRotation) {
    for (bool frozen : {false, true}) {
        GameObject& ledge = object("Ledge", Vec2(-10, -0.5f));
        box(ledge, Vec2(20, 1));
        // The ledge ends at x = 0 with its top at y = 0. The crate spans -0.2 to 0.8 with its
        // centre at 0.3, so most of it hangs over the edge.
        GameObject& crate = object("Crate", Vec2(0.3f, 0.6f));
        crate.transform().setEulerAngles(Vec3(0, 180, 0));
        Quat placed = crate.transform().rotation();
        body(crate).setFreezeRotation(frozen);
        box(crate, Vec2(1, 1));
        // A spin is set in both rounds, so the frozen crate has to withstand this as well as the
        // pull of the overhang.
        crate.getComponent<Rigidbody2D>()->setAngularVelocity(120);
        steps(40);
        Vec3 e = crate.transform().eulerAngles();
        if (frozen) {
            // Compared exactly, not within a tolerance: a rotation written back with mere rounding
            // differences would already fail.
            EXPECT_EQ(crate.transform().rotation(), placed);
        } else {
            EXPECT_NEAR(e.y, 180.0f, 0.01f);
            EXPECT_NEAR(e.x, 0.0f, 0.01f);
            // Takes the shorter way round, so that a tilt to either side counts the same: an angle
            // of 330 is read as 30.
            float tilt = std::min(e.z, 360.0f - e.z);
            EXPECT_GT(tilt, 10.0f);
        }
        engine.destroy(crate);
        engine.destroy(ledge);
        steps(1);
    }
}

// At speed 2, ten steps cover 2 * 0.02 * 10 = 0.4. Both kinds of move then put the crate at 10.4:
// either its parent shifts by 10 or it is placed there itself. The next step adds 0.04 and gives
// 10.44, which shows that the body took over the new place and kept its speed.
TEST_F(BodyTest, CodeMovingAnObjectTeleportsItsBodyAndKeepsVelocity) {
    physics->setGravity(Vec2(0, 0));
    for (bool moveParent : {false, true}) {
        GameObject& holder = object("Holder", Vec2(0, 0));
        GameObject& crate = object("Crate", Vec2(0, 0), 0, &holder.transform());
        Rigidbody2D& rb = body(crate);
        box(crate, Vec2(1, 1));
        rb.setVelocity(Vec2(2, 0));
        steps(10);
        ASSERT_NEAR(pos(crate).x, 0.4f, 1e-4f);
        if (moveParent)
            holder.transform().setPosition(Vec3(10, 10, 0));
        else
            crate.transform().setPosition(Vec3(10.4f, 10, 0));
        steps(1);
        EXPECT_NEAR(pos(crate).x, 10.44f, 1e-3f) << "parent moved: " << moveParent;
        EXPECT_NEAR(pos(crate).y, 10.0f, 1e-3f) << "parent moved: " << moveParent;
        EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
        engine.destroy(holder);
        steps(1);
    }
}

// A platform that is a trigger lets a box fall through; made solid it holds the box, and
// turned back into a trigger it drops the (by then sleeping) box again.
TEST_F(BodyTest, PlatformSwitchesBetweenPassableAndSolid) {
    GameObject& platform = object("Platform", Vec2(0, 0));
    BoxCollider2D& deck = box(platform, Vec2(4, 0.2f), true);
    GameObject& crate = object("Crate", Vec2(0, 2));
    Rigidbody2D& rb = body(crate);
    box(crate, Vec2(1, 1));
    probe(crate);
    steps(60);
    EXPECT_LT(pos(crate).y, -2.0f);
    std::vector<std::string> heard = take();
    // At least three entries are needed for the enter, stay and exit checks, and heard[1] must not
    // be read from a shorter list.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "Crate enter Platform");
    EXPECT_EQ(heard[1], "Crate stay Platform");
    EXPECT_EQ(heard.back(), "Crate exit Platform");

    crate.transform().setPosition(Vec3(0, 2, 0));
    // Moving an object keeps its velocity, so the speed from the first fall has to be cleared by
    // hand before the second drop.
    rb.setVelocity(Vec2(0, 0));
    deck.setTrigger(false);
    steps(100);
    // Half the deck's height, 0.1, plus half the crate's, 0.5, gives the resting height of 0.6.
    EXPECT_NEAR(pos(crate).y, 0.6f, 0.03f);

    deck.setTrigger(true);
    steps(40);
    EXPECT_LT(pos(crate).y, -0.5f);
}

TEST_F(BodyTest, CollisionMatrixLetsIgnoredLayersPassThrough) {
    engine.layers().set(8, "Ground");
    engine.layers().set(9, "Enemy");
    for (bool ignored : {false, true}) {
        // The first round applies an empty document, under which the two layers collide; the
        // second names the pair to ignore. Layer names have to be registered before a document
        // refers to them, as is done above.
        physics->applySettings(ignored ? Json::parse(R"({"ignore": [["Ground", "Enemy"]]})") : Json::object(),
                               "physics.json");
        GameObject& floor = ground(40, 8);
        GameObject& crate = object("Crate", Vec2(0, 1), 9);
        body(crate);
        box(crate, Vec2(1, 1));
        steps(60);
        if (ignored)
            EXPECT_LT(pos(crate).y, -2.0f);
        else
            EXPECT_NEAR(pos(crate).y, 0.5f, 0.03f);
        engine.destroy(crate);
        engine.destroy(floor);
        steps(1);
    }
}

TEST_F(BodyTest, SettingsDocumentSetsGravityAndRejectsUnknownLayers) {
    engine.layers().set(8, "Ground");
    // A layer may be given by name or by number. Ignoring the pair 8 and 3 holds in both
    // directions and leaves layer 8 colliding with itself.
    physics->applySettings(Json::parse(R"({"gravity": [0, -20], "ignore": [["Ground", 3]]})"),
                           "physics.json");
    EXPECT_EQ(physics->gravity(), Vec2(0, -20));
    EXPECT_FALSE(physics->collisionMatrix().collide(8, 3));
    EXPECT_FALSE(physics->collisionMatrix().collide(3, 8));
    EXPECT_TRUE(physics->collisionMatrix().collide(8, 8));
    try {
        // The pair mixes a known layer with an unknown one. The error has to name both the
        // document and the layer that was not found.
        physics->applySettings(Json::parse(R"({"ignore": [["Ground", "Lava"]]})"), "physics.json");
        FAIL() << "unknown layer accepted";
    } catch (const SceneDataError& e) {
        EXPECT_NE(std::string(e.what()).find("physics.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Lava"), std::string::npos);
    }
    EXPECT_FALSE(physics->collisionMatrix().collide(8, 3)) << "a bad document leaves the matrix as it was";
}

// Where a body comes to rest on the ground tells the size of its shapes.
struct ScaleCase {
    const char* what;
    Vec3 scale;
    bool circleShape;
    // Zero puts the collider on the body itself; any other value puts it on a child object placed
    // at this local offset.
    Vec2 childOffset;
    float restY;
};

// The resting height is the distance from the body's origin down to the lowest point of its shape.
// The circle of radius 0.5 under scale (1, 3) uses the larger factor: 0.5 * 3 = 1.5. The child box
// below a doubled body sits 1 * 2 = 2 lower and has a half height of 1, which makes 3.
TEST_F(BodyTest, ShapesFollowScaleAndChildPlacement) {
    const ScaleCase cases[] = {
        {"unit box", {1, 1, 1}, false, {0, 0}, 0.5f},
        {"doubled box", {2, 2, 1}, false, {0, 0}, 1.0f},
        {"box mirrored by a negative scale", {-2, 2, 1}, false, {0, 0}, 1.0f},
        {"circle under a tall scale takes the larger axis", {1, 3, 1}, true, {0, 0}, 1.5f},
        {"child box below the body", {1, 1, 1}, false, {0, -1}, 1.5f},
        {"child box below a doubled body", {2, 2, 1}, false, {0, -1}, 3.0f},
    };
    ground();
    for (const ScaleCase& c : cases) {
        GameObject& crate = object("Crate", Vec2(0, 6));
        crate.transform().setLocalScale(c.scale);
        // Without this a body could tip over on landing, and the height would no longer tell the
        // size or place of the shape.
        body(crate).setFreezeRotation(true);
        GameObject* holder = &crate;
        if (c.childOffset != Vec2(0, 0)) {
            holder = &object("Part", Vec2(0, 0), 0, &crate.transform());
            holder->transform().setLocalPosition(Vec3(c.childOffset, 0));
        }
        if (c.circleShape)
            circle(*holder, 0.5f);
        else
            box(*holder, Vec2(1, 1));
        steps(150);
        EXPECT_NEAR(pos(crate).y, c.restY, 0.03f) << c.what;
        engine.destroy(crate);
        steps(1);
    }
}

// Heroes turn by a half turn about y: a collider's offset turns with them.
TEST_F(BodyTest, MirroringMovesOffsetShapes) {
    physics->setGravity(Vec2(0, 0));
    GameObject& hero = object("Hero", Vec2(5, 5));
    body(hero).setFreezeRotation(true);
    BoxCollider2D& reach = box(hero, Vec2(0.5f, 0.5f), true);
    // The box is centred at (6, 5), one unit to the right of the hero. The half turn about y moves
    // it to (4, 5), so the two probe points swap their results.
    reach.setOffset(Vec2(1, 0));
    steps(1);
    EXPECT_TRUE(reach.overlapPoint(Vec2(6, 5)));
    EXPECT_FALSE(reach.overlapPoint(Vec2(4, 5)));
    hero.transform().setEulerAngles(Vec3(0, 180, 0));
    steps(1);
    EXPECT_FALSE(reach.overlapPoint(Vec2(6, 5)));
    EXPECT_TRUE(reach.overlapPoint(Vec2(4, 5)));
    EXPECT_NEAR(hero.transform().eulerAngles().y, 180.0f, 0.01f);
}

TEST_F(BodyTest, UnsimulatedBodyStaysAndIsNotFound) {
    GameObject& crate = object("Crate", Vec2(0, 5));
    Rigidbody2D& rb = body(crate);
    box(crate, Vec2(1, 1));
    // Switching simulation off stops the fall and also hides the collider from queries; switching
    // it on again brings both back.
    rb.setSimulated(false);
    steps(20);
    EXPECT_EQ(pos(crate), Vec2(0, 5));
    EXPECT_TRUE(physics->overlapPoint(Vec2(0, 5)).empty());
    rb.setSimulated(true);
    steps(40);
    EXPECT_LT(pos(crate).y, 3.0f);
    EXPECT_EQ(physics->overlapPoint(pos(crate)).size(), 1u);
}

TEST_F(BodyTest, BodiesGoAwayWithTheirObjects) {
    GameObject& wall = object("Wall", Vec2(0, 0));
    box(wall, Vec2(1, 1));
    box(wall, Vec2(2, 0.5f));
    GameObject& crate = object("Crate", Vec2(5, 0));
    body(crate);
    box(crate, Vec2(1, 1));
    steps(1);
    EXPECT_EQ(physics->bodyCount(), 2u); // one static body carries both wall boxes
    // The count is read one step after destroy(). Deactivating, by contrast, has to remove the
    // body at once, as no step runs before that check, while reactivating is again checked after a
    // step.
    engine.destroy(wall);
    steps(1);
    EXPECT_EQ(physics->bodyCount(), 1u);
    crate.setActive(false);
    EXPECT_EQ(physics->bodyCount(), 0u);
    crate.setActive(true);
    steps(1);
    EXPECT_EQ(physics->bodyCount(), 1u);
}

} // namespace
} // namespace triada::testing
