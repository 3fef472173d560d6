/*
 * Tests the jump button, the weapon mode button, the lift and the on-screen joystick. The first
 * three act on a hero built by makeHero, whose own behaviour is off, so a change in velocity comes
 * from the control alone. A frame is run after the hero exists and before a control is used, which
 * gives the control its start. The joystick tests send pointer events at offsets from the centre
 * of the stick and read the input, the knob and the resulting axis.
 */
#include "support/GameFixture.h"

#include "heroes/art/ArtScript.h"
#include "heroes/controls/HeroLift.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/controls/WeaponModeButton.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PointerDispatch.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"

namespace triada::testing {
namespace {

// The hero behaviours sit switched off on the object tagged "Player": the controls only read
// their fields and move their body.
class HeroControls : public GameFixture {
protected:
    // Works for any hero type with these fields. The hero is switched off before a frame can run
    // it, so its body, jump sound and ground flag are filled in by hand. Gravity is zero to keep
    // velocities exactly as set.
    template <class Hero> Hero& makeHero(float jumpForce, bool grounded) {
        GameObject& h = engine.world().create("Hero");
        h.setTag("Player");
        Rigidbody2D& rb = h.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        AudioSource& jump = h.addComponent<AudioSource>();
        jump.clip = "jump";
        Hero& hero = h.addComponent<Hero>();
        hero.setEnabled(false);
        hero.rb = &rb;
        hero.Jump = &jump;
        hero.jumpForce = jumpForce;
        hero.isGrounded = grounded;
        return hero;
    }
    void press(GameObject& target) { dispatchPointer(target, PointerPhase::Down, PointerEvent{}); }
};

TEST_F(HeroControls, JumpButtonJumpsEachHeroOnlyFromTheGround) {
    struct Row {
        const char* hero;
        bool grounded;
    } rows[] = {{"Art", true}, {"Art", false}, {"Kira", true}, {"Kira", false}, {"Fill", true}, {"Fill", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hero) + (row.grounded ? " on the ground" : " in the air"));
        loadJson(R"({"objects": [{"name": "JumpButton", "components": [{"type": "btnJ"}]}]})");
        Rigidbody2D* rb = nullptr;
        if (std::string(row.hero) == "Art") rb = &*makeHero<ArtScript>(9, row.grounded).rb;
        if (std::string(row.hero) == "Kira") rb = &*makeHero<KiraScript>(9, row.grounded).rb;
        if (std::string(row.hero) == "Fill") rb = &*makeHero<FillScript>(9, row.grounded).rb;
        frames(1);
        // A sideways and falling velocity shows both outcomes: a jump replaces it with (0, 9),
        // dropping the sideways part, and a refused jump leaves it untouched.
        rb->setVelocity({3, -1});
        press(*obj("JumpButton"));
        Vec2 v = rb->velocity();
        EXPECT_EQ(v, row.grounded ? Vec2(0, 9) : Vec2(3, -1));
        EXPECT_EQ(obj("Hero")->getComponent<AudioSource>()->isPlaying(), row.grounded);
    }
}

TEST_F(HeroControls, WeaponModeSwitchesOnTheGroundWithAHopAndNotInTheAir) {
    loadJson(R"({"objects": [{"name": "Replbtn", "components": [{"type": "ReplacementBtn"}]}]})");
    ArtScript& art = makeHero<ArtScript>(10, false);
    frames(1);
    WeaponModeButton& mode = *obj("Replbtn")->getComponent<WeaponModeButton>();
    ASSERT_TRUE(mode.Repl);
    ASSERT_FALSE(mode.Repl1);
    art.rb->setVelocity({2, 0});
    // In the air the call is refused as a whole: neither the mode nor the velocity changes.
    mode.Rep();
    EXPECT_TRUE(mode.Repl);
    EXPECT_EQ(art.rb->velocity(), Vec2(2, 0));
    art.isGrounded = true;
    mode.Rep();
    EXPECT_FALSE(mode.Repl);
    EXPECT_TRUE(mode.Repl1);
    // The hop has its own strength of 5.8, independent of the hero's jumpForce of 10, and it also
    // stops sideways movement.
    EXPECT_NEAR(art.rb->velocity().y, 5.8f, 1e-5f);
    EXPECT_EQ(art.rb->velocity().x, 0.0f);
    // Cleared so that the second hop is measured by itself and not read from the first.
    art.rb->setVelocity({0, 0});
    mode.Rep();
    EXPECT_TRUE(mode.Repl);
    EXPECT_FALSE(mode.Repl1);
    EXPECT_NEAR(art.rb->velocity().y, 5.8f, 1e-5f);
}

TEST_F(HeroControls, DopJumpMovesIntoPlaceAndLiftsItsHeroWhileGroundStays) {
    struct Row {
        int who;
        bool lifts;
    } rows[] = {{0, true}, {1, false}, {5, false}};
    // The who number selects the hero: 0 lifts the one built here, while 1 and 5 leave it alone
    // though the lift touches the same ground.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.who);
        // The ground's top is at -0.5 and the lift reaches from -1 to 1 once it has moved to the
        // origin, so the two overlap.
        loadJson(R"({"objects": [
            {"name": "Ground", "tag": "Ground", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
            {"name": "Lift", "position": [-0.83, 0.03, -2.33], "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]}, {"type": "DopJump", "who": )" +
                 std::to_string(row.who) + "}]}]}");
        ArtScript& art = makeHero<ArtScript>(10, false);
        art.rb->setGravityScale(0);
        frames(1);
        // The first frame moves the lift from its odd starting place to the origin, depth
        // included.
        Vec3 p = obj("Lift")->transform().position();
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.y, 0.0f, 1e-5f);
        EXPECT_NEAR(p.z, 0.0f, 1e-5f);
        // The hero is taken far away, so the upward velocity of 4 can only come from the lift
        // touching the ground and not from touching the hero.
        obj("Hero")->transform().setPosition({50, 50, 0});
        art.rb->setVelocity({1, 0});
        frames(5);
        EXPECT_EQ(art.rb->velocity(), row.lifts ? Vec2(0, 4) : Vec2(1, 0));
    }
}

class JoystickTest : public GameFixture {
protected:
    void SetUp() override {
        loadJson(R"({"objects": [{"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1280, 720]}],
            "children": [{"name": "Joystick", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 200],
                 "sizeDelta": [200, 100]},
                {"type": "Image", "sprite": "Joystick"}, {"type": "JoystickController"}],
              "children": [{"name": "Knob", "components": [
                {"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image", "sprite": "JoystickKnob"}]}]}]}]})");
        // The centre is read after a frame has run on the loaded canvas, and the pointer offsets
        // below are measured from it.
        frames(1);
        stick = obj("Joystick")->getComponent<JoystickController>();
        centre = obj("Joystick")->getComponent<RectTransform>()->screenCenter();
    }
    void at(PointerPhase phase, Vec2 offset) {
        PointerEvent ev;
        ev.screenPosition = centre + offset;
        dispatchPointer(*obj("Joystick"), phase, ev);
    }
    Vec2 knob() { return obj("Knob")->getComponent<RectTransform>()->anchoredPosition(); }
    JoystickController* stick = nullptr;
    Vec2 centre{0, 0};
};

TEST_F(JoystickTest, DragMeasuresInBackgroundSizesAndClampsToLengthOne) {
    // Offsets are divided by the background size per axis: 50 / 200 and 25 / 100 both give 0.25.
    // The knob is placed by multiplying back, so it sits at (50, 25) with y pointing up.
    at(PointerPhase::Down, {50, -25}); // screen y points down: a quarter of the height upwards
    EXPECT_NEAR(stick->input().x, 0.25f, 1e-4f);
    EXPECT_NEAR(stick->input().y, 0.25f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.25f, 1e-4f);
    EXPECT_NEAR(knob().x, 50.0f, 1e-3f);
    EXPECT_NEAR(knob().y, 25.0f, 1e-3f);
    // -1000 / 200 would be -5, which is cut to length one, so the knob stops 200 units to the
    // left.
    at(PointerPhase::Drag, {-1000, 0}); // far outside: length one, one background width away
    EXPECT_NEAR(stick->input().x, -1.0f, 1e-4f);
    EXPECT_NEAR(stick->input().y, 0.0f, 1e-4f);
    EXPECT_NEAR(knob().x, -200.0f, 1e-3f);
}

TEST_F(JoystickTest, ReleaseReturnsToTheKeyboardAxis) {
    at(PointerPhase::Down, {80, 0});
    engine.input().overrideAxis("Horizontal", -0.5f);
    // While the stick is held, its 80 / 200 = 0.4 takes precedence over the keyboard axis of -0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.4f, 1e-4f);
    // The release position is still off centre, yet input and knob go back to zero and the
    // keyboard axis shows through again.
    at(PointerPhase::Up, {80, 0});
    EXPECT_EQ(stick->input(), Vec2(0, 0));
    EXPECT_EQ(knob(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(stick->Horizontal(), -0.5f);
    engine.input().clearOverride("Horizontal");
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
}

} // namespace
} // namespace triada::testing
