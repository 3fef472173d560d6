/*
 * Pins down when an Animator changes state: conditions on each parameter kind, trigger
 * consumption, priority between transitions, exit time, and the effect of time scale. The tests
 * build controllers in code, set parameters on the animator and then step frames, because a
 * parameter change takes effect only when the animator is next stepped. State names, clip time and
 * the sprite handed to the renderer are then compared with values worked out from the 0.02 s step.
 */
#include "AnimFixture.h"

#include "platform/render/SpriteRenderer.h"

#include <functional>

namespace triada::testing {
namespace {

class TransitionTest : public AnimFixture {};

// Idle -> Run on the conditions under test, with one parameter of every kind declared.
std::shared_ptr<AnimatorController> idleToRun(std::vector<AnimCondition> conditions) {
    // No default state is named, so the animator starts in Idle, the first one added. Validation
    // comes last because transitions refer to states and parameters by name, and these must all be
    // declared by then.
    auto c = std::make_shared<AnimatorController>("Hero");
    c->addParameter("run", AnimParamType::Bool)
        .addParameter("go", AnimParamType::Trigger)
        .addParameter("level", AnimParamType::Int)
        .addParameter("speed", AnimParamType::Float)
        .addState(strip("Idle", 2, 10))
        .addState(strip("Run", 4, 10))
        .addTransition({"Idle", "Run", std::move(conditions)});
    c->validate("Hero (test)");
    return c;
}

TEST_F(TransitionTest, ConditionsOfEveryParameterKind) {
    using Set = std::function<void(Animator&)>;
    struct Case {
        const char* what;
        std::vector<AnimCondition> conditions;
        Set set;
        bool runs;
    };
    // The boundary cases fix Greater and Less as strict comparisons. 0.5f is exact in binary, so
    // the float case really tests equality with the 0.5 in the condition. Cases that set nothing
    // rely on the starting values: a bool begins false and an int begins at a value not above 1.
    const Case cases[] = {
        {"bool true, set", {{"run", AnimOp::True}}, [](Animator& a) { a.setBool("run", true); }, true},
        {"bool true, unset", {{"run", AnimOp::True}}, [](Animator&) {}, false},
        {"bool false, unset", {{"run", AnimOp::False}}, [](Animator&) {}, true},
        {"bool false, set", {{"run", AnimOp::False}}, [](Animator& a) { a.setBool("run", true); }, false},
        {"trigger set", {{"go", AnimOp::Trigger}}, [](Animator& a) { a.setTrigger("go"); }, true},
        {"trigger set then reset",
         {{"go", AnimOp::Trigger}},
         [](Animator& a) {
             // Both calls happen before any step, so the animator never sees the trigger set and
             // stays in Idle.
             a.setTrigger("go");
             a.resetTrigger("go");
         },
         false},
        {"int greater, above",
         {{"level", AnimOp::Greater, 2}},
         [](Animator& a) { a.setInteger("level", 3); },
         true},
        {"int greater, equal",
         {{"level", AnimOp::Greater, 2}},
         [](Animator& a) { a.setInteger("level", 2); },
         false},
        {"int less, below",
         {{"level", AnimOp::Less, 2}},
         [](Animator& a) { a.setInteger("level", 1); },
         true},
        {"int less, equal",
         {{"level", AnimOp::Less, 2}},
         [](Animator& a) { a.setInteger("level", 2); },
         false},
        {"int equals", {{"level", AnimOp::Equals, 5}}, [](Animator& a) { a.setInteger("level", 5); }, true},
        {"int equals, other",
         {{"level", AnimOp::Equals, 5}},
         [](Animator& a) { a.setInteger("level", 4); },
         false},
        {"float greater",
         {{"speed", AnimOp::Greater, 0.5}},
         [](Animator& a) { a.setFloat("speed", 0.6f); },
         true},
        {"float greater, equal",
         {{"speed", AnimOp::Greater, 0.5}},
         [](Animator& a) { a.setFloat("speed", 0.5f); },
         false},
        {"float less", {{"speed", AnimOp::Less, 0.5}}, [](Animator& a) { a.setFloat("speed", -1.0f); }, true},
        {"all conditions, one missing",
         {{"run", AnimOp::True}, {"level", AnimOp::Greater, 1}},
         [](Animator& a) { a.setBool("run", true); },
         false},
        {"all conditions met",
         {{"run", AnimOp::True}, {"level", AnimOp::Greater, 1}},
         [](Animator& a) {
             a.setBool("run", true);
             a.setInteger("level", 2);
         },
         true},
    };
    for (const Case& c : cases) {
        // Every case adds another object to the same engine, so earlier animators are stepped
        // along with it. Only the new one is examined, and its object carries the case's
        // description as its name.
        Animator& a = animated(c.what, idleToRun(c.conditions));
        c.set(a);
        frames(1);
        EXPECT_EQ(a.currentState(), c.runs ? "Run" : "Idle") << c.what;
    }
}

TEST_F(TransitionTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    auto c = std::make_shared<AnimatorController>("Ping");
    // The order of the transitions matters here. B has two ways out, and B to A is declared before
    // B to C, so it wins when both triggers are set.
    c->addParameter("go", AnimParamType::Trigger)
        .addParameter("other", AnimParamType::Trigger)
        .addState(strip("A", 1, 10))
        .addState(strip("B", 1, 10))
        .addState(strip("C", 1, 10))
        .addTransition({"A", "B", {{"go", AnimOp::Trigger}}})
        .addTransition({"B", "A", {{"go", AnimOp::Trigger}}})
        .addTransition({"B", "C", {{"other", AnimOp::Trigger}}})
        .addTransition({"C", "A", {{"go", AnimOp::Trigger}}});
    c->validate("Ping (test)");
    Animator& a = animated("Pinger", c);
    a.setTrigger("go");
    frames(1);
    EXPECT_EQ(a.currentState(), "B");
    EXPECT_FALSE(a.getTrigger("go"));
    // If the trigger were still set, B to A would fire on the next step and the state would swap
    // back and forth during these frames.
    frames(5);
    EXPECT_EQ(a.currentState(), "B") << "one trigger, one transition: B -> A needs another";

    // A trigger nothing uses yet waits until a transition takes it.
    a.setTrigger("other");
    a.setTrigger("go");
    frames(1);
    EXPECT_EQ(a.currentState(), "A") << "B -> A comes first in the file";
    EXPECT_TRUE(a.getTrigger("other"));
    a.setTrigger("go");
    frames(1);
    // The waiting trigger already allows B to C, yet the animator rests in B for this step: one
    // step takes one transition, and the next step takes the other.
    EXPECT_EQ(a.currentState(), "B");
    frames(1);
    EXPECT_EQ(a.currentState(), "C") << "the waiting trigger is taken now";
    EXPECT_FALSE(a.getTrigger("other"));
}

TEST_F(TransitionTest, AnyStateTransitionsWinAndDoNotRestartTheirOwnState) {
    auto c = std::make_shared<AnimatorController>("Hero");
    c->addParameter("run", AnimParamType::Bool)
        .addParameter("dead", AnimParamType::Bool)
        .addState(strip("Idle", 2, 10))
        .addState(strip("Run", 2, 10))
        .addState(strip("Death", 3, 10, false))
        .addTransition({"Idle", "Run", {{"run", AnimOp::True}}})
        .addTransition({"Any", "Death", {{"dead", AnimOp::True}}});
    c->validate("Hero (test)");
    Animator& a = animated("Art", c);
    // Both transitions out of Idle are ready at once. The one from Any must win although it is
    // declared after Idle to Run.
    a.setBool("run", true);
    a.setBool("dead", true);
    frames(1);
    EXPECT_EQ(a.currentState(), "Death");
    frames(10);
    EXPECT_EQ(a.currentState(), "Death");
    // Death is entered on the first step at time zero, and ten more steps give 0.2 s of its 0.3 s
    // clip. The bool stays true throughout, so re-entering the state on each step would hold the
    // time near zero.
    EXPECT_NEAR(a.stateTime(), 0.2, 1e-6) << "the death clip was not restarted each frame";
}

TEST_F(TransitionTest, ExitTimeWaitsForTheEndOfTheClip) {
    auto c = std::make_shared<AnimatorController>("Attack");
    c->addState(strip("Attack", 4, 10, false)).addState(strip("Idle", 1, 10));
    AnimTransition back{"Attack", "Idle", {}};
    // With no conditions, the exit time is the only thing that can trigger this transition.
    back.hasExitTime = true;
    c->addTransition(back);
    c->validate("Attack (test)");
    Animator& a = animated("Art", c);
    frames(19);
    EXPECT_EQ(a.currentState(), "Attack");
    frames(1);
    EXPECT_EQ(a.currentState(), "Idle") << "0.4 s clip, 20 frames of 0.02 s";
}

TEST_F(TransitionTest, FramesReachTheSpriteRenderer) {
    auto c = std::make_shared<AnimatorController>("Coin");
    c->addState(strip("Spin", 3, 10, false));
    c->validate("Coin (test)");
    Animator& a = animated("Coin", c);
    auto& sprite = a.gameObject().addComponent<SpriteRenderer>();
    std::vector<std::string> seen;
    // Twenty steps are 0.4 s, longer than the 0.3 s clip, so the last steps check that the final
    // image is held. Repeats are folded together, leaving the order in which the images changed.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_EQ(sprite.sprite, a.currentSprite());
        if (seen.empty() || seen.back() != sprite.sprite) seen.push_back(sprite.sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Spin_0", "Spin_1", "Spin_2"}))
        << "a clip that does not loop holds its last frame";
    EXPECT_EQ(a.currentFrame(), 2);
}

TEST_F(TransitionTest, TimeScaleZeroFreezesTheAnimator) {
    Animator& a = animated("Art", idleToRun({{"run", AnimOp::True}}));
    frames(3);
    double t = a.stateTime();
    engine.time().setTimeScale(0);
    a.setBool("run", true);
    // The run condition is met during these frames, but a frozen animator must not act on it. The
    // bool keeps its value, so the first step at normal speed takes the transition.
    frames(10);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_DOUBLE_EQ(a.stateTime(), t);
    engine.time().setTimeScale(1);
    frames(1);
    EXPECT_EQ(a.currentState(), "Run");
}

TEST_F(TransitionTest, WrongParameterNamesAndKindsAreReported) {
    Animator& a = animated("Art", idleToRun({{"run", AnimOp::True}}));
    // Using an undeclared name is logged with the object and controller names and does not throw,
    // so the test goes on to the next mistake.
    a.setBool("isRuning", true);
    EXPECT_TRUE(logged("'Art'", "no parameter 'isRuning'"));
    EXPECT_TRUE(logged("'Art'", "controller 'Hero'"));
    a.setTrigger("run");
    EXPECT_TRUE(logged("setTrigger", "'run' is a bool"));
    frames(1);
    EXPECT_EQ(a.currentState(), "Idle") << "a trigger does not set a bool";
}

} // namespace
} // namespace triada::testing
