/*
 * Checks the camera movement and the small component that stores two flip values. Both cameras
 * move a fixed share of the remaining distance per frame and keep their own depth. The level
 * camera gets its hero from the scene data, while the arena camera has none until a test assigns
 * it.
 */
#include "support/GameFixture.h"

#include "heroes/camera/ArenaCamera.h"
#include "heroes/camera/FlipStore.h"
#include "heroes/camera/LevelCamera.h"

namespace triada::testing {
namespace {

class CameraTest : public GameFixture {
protected:
    void SetUp() override {
        loadJson(R"({"objects": [
            {"name": "Hero", "tag": "Player", "position": [10, 0, 0]},
            {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "CamCont", "player": {"ref": "Hero"}}]},
            {"name": "ArenaCam", "position": [0, 0, -10], "components": [{"type": "CamCont1"}]}
        ]})");
        cam = obj("Cam");
        arenaCam = obj("ArenaCam");
    }
    GameObject* cam = nullptr;
    GameObject* arenaCam = nullptr;
};

TEST_F(CameraTest, FollowClosesSixPercentOfTheDistanceEachFrameAndKeepsDepth) {
    frames(1);
    EXPECT_NEAR(cam->transform().position().x, 0.6f, 1e-5f); // 10 away, 9.4 away after one frame
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10.0f);
    frames(1);
    // The step shrinks with the distance: 6% of the remaining 9.4, not of the first 10.
    EXPECT_NEAR(cam->transform().position().x, 0.6f + 9.4f * 0.06f, 1e-4f);
    obj("Hero")->transform().setPosition({0.0f, 5.0f, 3.0f});
    Vec3 before = cam->transform().position();
    frames(1);
    Vec3 after = cam->transform().position();
    // The hero is now at x = 0, so 94% of the old x remains, and y gains 6% of 5, which is 0.3.
    EXPECT_NEAR(after.x, before.x * 0.94f, 1e-4f);
    EXPECT_NEAR(after.y, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(after.z, -10.0f); // the hero's depth never reaches the camera
}

TEST_F(CameraTest, ShakePushesAwayByOneStepAndTheFollowPullsBack) {
    cam->getComponent<LevelCamera>()->Shake();
    // The push happens inside the call, before any frame: 6% of the 10 units to the hero, directed
    // away from it. The next frame then follows over 10.6 units.
    EXPECT_NEAR(cam->transform().position().x, -0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10.0f);
    frames(1);
    EXPECT_NEAR(cam->transform().position().x, -0.6f + 10.6f * 0.06f, 1e-4f);
}

TEST_F(CameraTest, ArenaCameraWaitsForItsHeroThenFollows) {
    // Without a hero the frames must pass without an error and leave the camera exactly where it
    // was.
    frames(3);
    EXPECT_EQ(arenaCam->transform().position(), Vec3(0, 0, -10));
    arenaCam->getComponent<ArenaCamera>()->player = &obj("Hero")->transform();
    frames(1);
    EXPECT_NEAR(arenaCam->transform().position().x, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(arenaCam->transform().position().z, -10.0f);
}

TEST_F(CameraTest, FlipStoresItsTwoValuesEveryFrame) {
    FlipStore& f = engine.world().create("Flipper").addComponent<FlipStore>();
    f.Flipp1 = 1.5f;
    f.Flipp2 = -2.0f;
    frames(1);
    EXPECT_FLOAT_EQ(prefs.getFloat("Flipp1", 0), 1.5f);
    EXPECT_FLOAT_EQ(prefs.getFloat("Flipp2", 0), -2.0f);
    // A second value shows that the store is refreshed on later frames and not just at the start.
    f.Flipp1 = 7.0f;
    frames(1);
    EXPECT_FLOAT_EQ(prefs.getFloat("Flipp1", 0), 7.0f);
}

} // namespace
} // namespace triada::testing
