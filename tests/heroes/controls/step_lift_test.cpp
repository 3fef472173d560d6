#include "support/GameFixture.h"

#include "heroes/controls/HeroLift.h"
#include "platform/core/PointerDispatch.h"
#include "platform/physics/Rigidbody2D.h"

#include <string>
#include <vector>

namespace triada::testing {
namespace {

// Every hero of the game levels carries a ground-contact lift in the lower front corner of its
// body. These runs play shipped levels with the joystick and the jump button.
class StepLift : public GameFixture {
protected:
    struct Frame {
        Vec3 hero;
        Vec2 velocity;
    };

    void start(const std::string& scene, const std::string& hero) {
        loadScene(scene);
        frames(1);
        hero_ = obj(hero);
        body_ = hero_->getComponent<Rigidbody2D>();
    }
    // The lift has moved itself into the corner in front of the hero's feet.
    void expectLiftInPlace() {
        ASSERT_NE(obj("DopJump"), nullptr);
        EXPECT_EQ(obj("DopJump")->transform().parent(), &hero_->transform());
        Vec3 at = obj("DopJump")->transform().position() - hero_->transform().position();
        EXPECT_NEAR(at.x, 0.28f, 1e-3f);
        EXPECT_NEAR(at.y, -0.535f, 1e-3f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    }
    // Plays `n` frames with the joystick at `axis`, pressing jump on the first frame the hero's
    // centre is at or past `jumpAt` and stopping once it is past `until` (running right);
    // returns each frame's hero and velocity.
    std::vector<Frame> run(int n, float axis, float jumpAt = 1e9f, float until = 1e9f) {
        engine.input().overrideAxis("Horizontal", axis);
        std::vector<Frame> out;
        bool jumped = false;
        for (int i = 0; i < n; ++i) {
            frames(1);
            Vec3 p = hero_->transform().position();
            if (!jumped && p.x >= jumpAt) {
                dispatchPointer(*obj("JumpButton"), PointerPhase::Down, PointerEvent{});
                dispatchPointer(*obj("JumpButton"), PointerPhase::Up, PointerEvent{});
                jumped = true;
            }
            out.push_back({p, body_->velocity()});
            if (p.x > until) break;
        }
        return out;
    }
    static bool lifted(const Frame& f) { return f.velocity == Vec2(0, HeroLift::kLift); }

    GameObject* hero_ = nullptr;
    Rigidbody2D* body_ = nullptr;
};

// A jump that comes down with the hero's feet just under a platform's edge catches the lip in
// the lift's corner: the hero is lifted there and stands on the platform.
TEST_F(StepLift, EachHeroIsLiftedOverThePlatformLipItsJumpJustReaches) {
    struct Row {
        const char* scene;
        const char* hero;
        float jumpAt;   // where the jump is pressed
        float lip;      // the platform's left edge
        float standAt;  // the hero's centre height standing on it
    } rows[] = {{"Art 1", "Art", 5.45f, 10, 0.05f}, {"Kira 1", "Kira", 8.8f, 14, 0.05f},
                {"Fill 1", "Fill", 4.15f, 8, 0.05f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        start(row.scene, row.hero);
        expectLiftInPlace();

        std::vector<Frame> played = run(220, 1, row.jumpAt, row.lip + 1.5f);
        std::vector<Frame> rest = run(25, 0);
        played.insert(played.end(), rest.begin(), rest.end());
        int lifts = 0;
        for (const Frame& f : played) {
            if (!lifted(f)) continue;
            ++lifts;
            EXPECT_NEAR(f.hero.x, row.lip, 0.6f) << "lifted away from the lip";
            EXPECT_LT(f.hero.y, row.standAt) << "lifted above the platform";
        }
        EXPECT_GE(lifts, 1);
        EXPECT_GT(played.back().hero.x, row.lip + 0.5f);
        EXPECT_NEAR(played.back().hero.y, row.standAt, 0.05f) << "not standing on the platform";
    }
}

// The map levels' heroes come from their chapter's frame, which carries the same lift.
TEST_F(StepLift, TheMapLevelsHeroesCarryTheLiftInPlace) {
    for (const char* scene : {"Art 4", "Kira 4", "Fill 4"}) {
        SCOPED_TRACE(scene);
        start(scene, std::string(scene).substr(0, std::string(scene).find(' ')));
        expectLiftInPlace();
    }
}

// Flat ground under the hero and a wall it runs into touch its body's straight sides, never the
// lift's corner: the hero neither hovers nor climbs, facing either way. (The way home against the
// wall behind the start leaves the level two seconds after the hero reaches it: the run is over
// before that.)
TEST_F(StepLift, FlatGroundAndAWallNeverLift) {
    for (const char* scene : {"Art 1", "Kira 1", "Fill 1"}) {
        SCOPED_TRACE(scene);
        std::string hero = std::string(scene).substr(0, std::string(scene).find(' '));
        start(scene, hero);
        float ground = hero_->transform().position().y;
        std::vector<Frame> played = run(30, 1);  // along the flat ground
        std::vector<Frame> back = run(120, -1); // and back into the wall behind the start
        played.insert(played.end(), back.begin(), back.end());
        int atWall = 0;
        for (const Frame& f : played) {
            EXPECT_FALSE(lifted(f)) << "at x " << f.hero.x;
            EXPECT_NEAR(f.hero.y, ground, 0.05f) << "at x " << f.hero.x;
            if (f.hero.x < -11.5f) ++atWall;
        }
        EXPECT_GE(atWall, 20) << "frames pressed against the wall";
        EXPECT_EQ(engine.scenes().activeSceneName(), scene);
    }
}

} // namespace
} // namespace triada::testing
