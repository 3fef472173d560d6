/*
 * Tests delayed calls, repeating calls and routines against the engine's scaled clock, which the
 * fixture moves by 0.02 s per frame. Most tests run one frame first, arm something, then count
 * frames up to the moment it is due.
 */
#include "CoreFixture.h"

#include "platform/core/Errors.h"

namespace triada::testing {

using TimersTest = CoreFixture;

TEST_F(TimersTest, ArmingAgainAddsACallAndCancelsNothing) {
    Probe& p = probe("p");
    frames(1);
    p.invoke(&Probe::Ping, 0.1f);
    frames(2);
    p.invoke(&Probe::Ping, 0.1f); // armed 0.04 s later: both calls come
    frames(3);
    // Five frames, 0.10 s, have passed since the first arming. The second call is due at 0.14 s,
    // which the next three frames pass.
    EXPECT_EQ(p.pings, 1);
    frames(3);
    EXPECT_EQ(p.pings, 2);
}

TEST_F(TimersTest, CallComesAfterItsDelayNotBefore) {
    Probe& p = probe("p");
    frames(1);
    p.invoke(&Probe::Ping, 1.0f);
    // 49 frames make 0.98 s, just short of the delay; the 50th reaches it.
    frames(49);
    EXPECT_EQ(p.pings, 0);
    frames(1);
    EXPECT_EQ(p.pings, 1);
}

TEST_F(TimersTest, RemovedObjectGetsNoPendingCalls) {
    GameObject* g = nullptr;
    Probe& p = probe("p", &g);
    frames(1);
    p.invoke(&Probe::Ping, 0.05f);
    p.invokeRepeating(&Probe::Ping, 0.01f, 0.01f);
    engine.destroy(*g);
    frames(10);
    EXPECT_EQ(engine.world().find("p"), nullptr);
    // Ten frames cover both delays, and the queue must also be empty: the calls are dropped, not
    // kept and skipped.
    EXPECT_EQ(engine.timers().pending(), 0u);
}

TEST_F(TimersTest, TimeScaleZeroStopsTimersAndFixedSteps) {
    struct Counter : Probe {
        int fixed = 0;
        void fixedUpdate() override { ++fixed; }
    };
    GameObject& g = engine.world().create("c");
    auto& c = g.addComponent<Counter>();
    frames(1);
    c.invoke(&Probe::Ping, 0.1f);
    engine.time().setTimeScale(0);
    int fixedBefore = c.fixed;
    frames(100);
    EXPECT_EQ(c.pings, 0);
    EXPECT_EQ(c.fixed, fixedBefore);
    // One frame before the stop and 100 during it.
    EXPECT_EQ(c.updates, 101); // frames still run
    engine.time().setTimeScale(1);
    // Five frames make the whole 0.1 s, so none of the delay was used up while time stood still.
    frames(5);
    EXPECT_EQ(c.pings, 1);
    EXPECT_GT(c.fixed, fixedBefore);
}

TEST_F(TimersTest, RepeatingTimerKeepsItsPeriod) {
    Probe& p = probe("p");
    frames(1);
    p.invokeRepeating(&Probe::Ping, 0.1f, 0.2f);
    frames(5); // 0.1
    EXPECT_EQ(p.pings, 1);
    frames(30); // +0.6 -> 0.3, 0.5, 0.7
    // The fourth call falls exactly on frame 35 (0.7 s), so a period that drifted late would miss
    // it.
    EXPECT_EQ(p.pings, 4);
}

TEST_F(TimersTest, NamedInvokeUsesRegisteredOperationAndRejectsUnknown) {
    Probe& p = probe("p");
    frames(1);
    p.invoke("Ping", 0.02f);
    frames(1);
    EXPECT_EQ(p.pings, 1);
    // An unknown name fails when armed, not later when the call is due.
    EXPECT_THROW(p.invoke("Nope", 0.1f), MissingReferenceError);
}

TEST_F(TimersTest, FirstOfManyFramewiseArmedCallsDecidesTiming) {
    // A behaviour that arms the same call every frame, as the start scene's timer does.
    struct EveryFrame : Probe {
        double firstAt = -1;
        // If arming again replaced the earlier call, the due time would move on with each frame
        // and Fire would not come.
        void update() override { invoke(&EveryFrame::Fire, 0.5f); }
        void Fire() {
            if (firstAt < 0) firstAt = time().time();
        }
    };
    GameObject& g = engine.world().create("e");
    auto& e = g.addComponent<EveryFrame>();
    frames(40);
    EXPECT_NEAR(e.firstAt, 0.02 + 0.5, 1e-6);
}

TEST_F(TimersTest, RoutinesResumeOncePerFrameAndCanBeStopped) {
    Probe& p = probe("p");
    int steps = 0;
    // The counter is passed as a parameter because a coroutine keeps its parameters, while
    // captures would stay in the lambda object.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await nextFrame();
        }
    };
    frames(1);
    RoutineId id = p.startRoutine(counter(steps));
    EXPECT_EQ(steps, 1); // runs at once up to its first wait
    frames(3);
    EXPECT_EQ(steps, 4);
    p.stopRoutine(id);
    frames(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(TimersTest, RoutineWaitsScaledSeconds) {
    Probe& p = probe("p");
    bool done = false;
    auto waiter = [](bool& flag) -> Routine {
        co_await seconds(0.1f);
        flag = true;
    };
    frames(1);
    p.startRoutine(waiter(done));
    // Four frames make 0.08 s of the 0.1 s wait; the fifth completes it.
    frames(4);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.routines().running(), 0u);
}

} // namespace triada::testing
