/*
 * Checks how the camera converts between world units and pixels, which camera counts as the main
 * one, and how parallax layers move and stretch with it. The tests use a headless render module
 * with a chosen window size, so the expected numbers follow from that size and orthographicSize.
 * Positions are changed first, then f.frame() runs so that layers react before anything is
 * compared.
 */
#include "RenderFixture.h"

#include "platform/render/ParallaxLayer.h"

namespace triada {
namespace {

class CameraConversions : public ::testing::Test {
protected:
    RenderFixture f{RenderModule::headless(800, 600)};
};

TEST_F(CameraConversions, WorldAndScreenMapThroughPositionAndOrthographicSize) {
    f.camera->transform().setPosition({10, -2, -10});
    f.camera->orthographicSize = 3; // 600 px for 6 units: 100 px a unit
    f.frame();
    EXPECT_EQ(f.camera->viewportSize(), Vec2(800, 600));
    EXPECT_FLOAT_EQ(f.camera->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(f.camera->worldToScreen({10, -2, 0}), Vec2(400, 300));
    EXPECT_EQ(f.camera->worldToScreen({11, -1, 0}), Vec2(500, 200)); // y up in the world, down on screen
    // 800 and 600 px at 100 px a unit.
    EXPECT_EQ(f.camera->visibleSize(), Vec2(8, 6));
    for (Vec2 screen : {Vec2(0, 0), Vec2(800, 600), Vec2(123, 457)}) {
        // The round trip is compared with a tolerance because the division and multiplication can
        // round.
        Vec3 w = f.camera->screenToWorld(screen);
        Vec2 back = f.camera->worldToScreen(w);
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    // The top left corner is half a view from the camera: 10 - 8 / 2 = 6 across and -2 + 6 / 2 = 1
    // up.
    EXPECT_NEAR(f.camera->screenToWorld({0, 0}).x, 6.0f, 1e-5f);
    EXPECT_NEAR(f.camera->screenToWorld({0, 0}).y, 1.0f, 1e-5f);
}

TEST_F(CameraConversions, MainCameraIsTheTaggedOneElseTheFirstActive) {
    GameObject& other = f.engine.world().create("Other");
    Camera& second = other.addComponent<Camera>();
    EXPECT_EQ(Camera::main(f.engine.world()), f.camera);
    f.camera->gameObject().setTag("Untagged");
    // Neither camera is tagged now, so creation order decides.
    EXPECT_EQ(Camera::main(f.engine.world()), f.camera); // first one
    f.camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(f.engine.world()), &second);
    // A disabled camera on an active object counts as little as one on an inactive object.
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(f.engine.world()), nullptr);
}

TEST_F(CameraConversions, ParallaxLayersFollowCameraMovementByTheirFactor) {
    GameObject& hills = f.engine.world().create("Hills");
    hills.transform().setPosition({1, 2, 5});
    hills.addComponent<ParallaxLayer>().factor = 0.25f;
    GameObject& sky = f.engine.world().create("Sky");
    sky.addComponent<ParallaxLayer>().factor = 1.0f;
    f.camera->transform().setPosition({4, 0, -10});
    f.frame(); // layers record where they start
    f.camera->transform().setPosition({12, 4, -10});
    f.frame();
    // The camera moved by (8, 4). A quarter of that is (2, 1), which takes the hills from (1, 2)
    // to (3, 3); z is left alone.
    EXPECT_EQ(hills.transform().position(), Vec3(3, 3, 5));
    EXPECT_EQ(sky.transform().position(), Vec3(8, 4, 0));
}

// A sky that moves with the camera, painted 26 x 14 units and standing 3 units left of the
// camera (as the level backdrops do), seen through screens of several shapes: it always
// reaches past the edges of the view, and keeps its painted size where that already does.
TEST(BackdropCover, AFactorOneLayerCoversTheViewAtEveryAspect) {
    struct Case {
        int w, h;
        bool stretched;
    };
    // The view is 11 units high, so it reaches 5.5 * w / h to each side. The sky reaches 13 - 3 =
    // 10 units to the right of the camera. 1920x1080 needs 9.78 and fits; 2400x1080 needs 12.2, so
    // the sky must be stretched.
    for (Case c : {Case{1280, 720, false}, {1920, 1080, false}, {1366, 768, false}, {2400, 1080, true},
                   {3440, 1440, true}, {1080, 2400, false}, {3000, 500, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RenderFixture f{RenderModule::headless(c.w, c.h)};
        f.camera->orthographicSize = 5.5f;
        f.camera->transform().setPosition({-3, 0, -10});
        SpriteRenderer& sky = f.sprite("Sky", "Sky", {-6, 1, 5});
        sky.size = {26, 14};
        sky.gameObject().addComponent<ParallaxLayer>().factor = 1.0f;
        SpriteRenderer& hills = f.sprite("Hills", "Hills", {0, 0, 4});
        hills.size = {20, 7};
        // At factor 0.5 this layer is not a backdrop and must keep its size even where the view is
        // wider than its 20 units.
        hills.gameObject().addComponent<ParallaxLayer>().factor = 0.5f;
        // The starting place, a long jump and a short step: the cover must hold wherever the
        // camera goes.
        for (float x : {-3.0f, 40.0f, 41.5f}) {
            f.camera->transform().setPosition({x, 2, -10});
            f.frame();
            Vec2 half = f.camera->visibleSize() * 0.5f;
            Vec3 at = sky.transform().position();
            EXPECT_LE(at.x - sky.size.x / 2, x - half.x);
            EXPECT_GE(at.x + sky.size.x / 2, x + half.x);
            EXPECT_LE(at.y - sky.size.y / 2, 2 - half.y);
            EXPECT_GE(at.y + sky.size.y / 2, 2 + half.y);
        }
        EXPECT_EQ(sky.size.x > 26, c.stretched);
        EXPECT_GE(sky.size.y, 14);
        EXPECT_EQ(hills.size, Vec2(20, 7)) << "layers of the world keep their size";
    }
}

} // namespace
} // namespace triada
