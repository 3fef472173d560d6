/*
 * Checks when animation events reach the behaviours beside an Animator, and how often. Each test
 * builds a small controller, starts it through the fixture and steps headless frames, while the
 * probe on the same object notes the frame number of each call. The expected numbers are clip time
 * divided by the 0.02 s step, so changing a strip's length or fps changes them too.
 */
#include "AnimFixture.h"

#include "platform/core/TypeBuilder.h"

namespace triada::testing {
namespace {

class AnimationEventTest : public AnimFixture {
protected:
    // A looping 0.4 s swing: "End" on frame 0, "Hit" on frame 2 (0.2 s).
    static std::shared_ptr<AnimatorController> swing() {
        auto c = std::make_shared<AnimatorController>("Swing");
        AnimState s = strip("Swing", 4, 10);
        s.events = {{0.0, "End"}, {0.2, "Hit"}};
        c->addState(s);
        c->validate("Swing (test)");
        return c;
    }
    EventProbe& probe(Animator& a) { return *a.gameObject().getComponent<EventProbe>(); }
};

// 0.2 s is ten steps and a whole pass is twenty, so Hit lands on 10, 30 and 50. The entry event
// waits for the first step, hence 1, and the later passes begin on 20, 40 and 60.
TEST_F(AnimationEventTest, EventsFireOncePerPassOnTheirFrame) {
    Animator& a = animated("Art", swing());
    frames(60);
    EXPECT_EQ(probe(a).hits, (std::vector<uint64_t>{10, 30, 50}));
    EXPECT_EQ(probe(a).ends, (std::vector<uint64_t>{1, 20, 40, 60}))
        << "frame 0 fires on entry and every new pass";
}

TEST_F(AnimationEventTest, ALongFrameFiresEveryPassItCovers) {
    Animator& a = animated("Art", swing());
    frames(1, 1.0);
    EXPECT_EQ(probe(a).hits.size(), 3u) << "0.2, 0.6 and 1.0 s";
    EXPECT_EQ(probe(a).ends.size(), 3u) << "0, 0.4 and 0.8 s";
}

TEST_F(AnimationEventTest, EndOfAClipEventFiresOnceBeforeItsExit) {
    auto c = std::make_shared<AnimatorController>("Ultimate");
    AnimState ult = strip("Ultimate", 5, 10, false);
    ult.events = {{0.5, "End"}};
    c->addState(ult).addState(strip("Idle", 2, 10));
    AnimTransition out{"Ultimate", "Idle", {}};
    out.hasExitTime = true;
    c->addTransition(out);
    c->validate("Ultimate (test)");
    Animator& a = animated("Art", c);
    // Five images at 10 fps last 0.5 s, which is 25 steps. The event sits exactly on the end of
    // the clip, so the step that takes the exit to Idle has to deliver it as well.
    frames(24);
    EXPECT_TRUE(probe(a).ends.empty());
    frames(1);
    EXPECT_EQ(probe(a).ends, (std::vector<uint64_t>{25}));
    EXPECT_EQ(a.currentState(), "Idle");
    frames(50);
    EXPECT_EQ(probe(a).ends.size(), 1u);
}

TEST_F(AnimationEventTest, OnlyActiveBehavioursWithANoArgumentOperationReceive) {
    auto c = std::make_shared<AnimatorController>("Hurt");
    AnimState s = strip("Hurt", 2, 10);
    s.events = {{0.0, "Hit"}, {0.1, "TakeDamage"}};
    c->addState(s);
    c->validate("Hurt (test)");
    Animator& a = animated("Enemy", c);
    auto& second = a.gameObject().addComponent<EventProbe>();
    second.setEnabled(false);
    // Five steps reach 0.1 s, enough for TakeDamage to fall due but short of the second pass,
    // which would repeat Hit.
    frames(5);
    EXPECT_EQ(probe(a).hits.size(), 1u);
    EXPECT_TRUE(second.hits.empty()) << "a disabled behaviour hears no events";
    EXPECT_EQ(probe(a).damage, 0) << "an operation that needs an argument is not an event target";
    EXPECT_TRUE(logged("'Enemy'", "animation event 'TakeDamage'"));
}

// An event handler that jumps the animator elsewhere.
class Jumper : public Behaviour {
public:
    void Leave() { gameObject().getComponent<Animator>()->play("Other"); }
};

TEST_F(AnimationEventTest, AnEventThatChangesStateEndsTheOldStatesEvents) {
    types().add<Jumper>("Jumper",
                        [](TypeRegistry::Builder<Jumper>& b) { b.method("Leave", &Jumper::Leave); });
    auto c = std::make_shared<AnimatorController>("Jump");
    AnimState s = strip("Start", 4, 10);
    s.events = {{0.1, "Leave"}, {0.2, "Hit"}};
    c->addState(s).addState(strip("Other", 1, 10));
    c->validate("Jump (test)");
    Animator& a = animated("Art", c);
    a.gameObject().addComponent<Jumper>();
    // A single 0.3 s step covers both events. Leave at 0.1 s switches to Other, so Hit at 0.2 s
    // must be dropped.
    frames(1, 0.3);
    EXPECT_EQ(a.currentState(), "Other");
    EXPECT_TRUE(probe(a).hits.empty());
}

} // namespace
} // namespace triada::testing
