/*
 * Tests the frame pacer on a fake clock, so no real time passes and the sleeps can be compared
 * exactly. A test adds the work of a frame to the clock and calls waitForNextFrame(), which reads
 * the time and may sleep; the sleep is recorded and moves the same clock on.
 */
#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace triada::testing {
namespace {

// A clock that only moves when the game works or the pacer sleeps.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    FramePacer pacer(double fps) {
        // Both callbacks hold a pointer to this FakeTime, so it has to outlive the pacer and stay
        // where it is.
        return FramePacer(fps, [this] { return now; }, [this](double s) {
            sleeps.push_back(s);
            now += s;
        });
    }
};

TEST(FramePacerTest, SleepsTheRestOfEachSixtiethOfASecond) {
    FakeTime t;
    FramePacer pacer = t.pacer(60);
    const double work[] = {0.004, 0.010, 0.001, 0.016};
    double start = t.now;
    for (double w : work) {
        t.now += w;
        pacer.waitForNextFrame();
    }
    ASSERT_EQ(t.sleeps.size(), 4u);
    EXPECT_NEAR(t.sleeps[0], 1.0 / 60 - 0.004, 1e-9);
    EXPECT_NEAR(t.sleeps[1], 1.0 / 60 - 0.010, 1e-9);
    EXPECT_NEAR(t.now - start, 4.0 / 60, 1e-9) << "frames start on a steady 60 Hz beat";
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpWithABurstOfQuickOnes) {
    FakeTime t;
    FramePacer pacer = t.pacer(60);
    t.now += 0.005;
    pacer.waitForNextFrame();
    // The stall spans twelve frames of 1/60 s. If the old beat were kept, the next frames would
    // all be overdue and run without a sleep.
    t.now += 0.200; // a stall
    pacer.waitForNextFrame();
    EXPECT_EQ(t.sleeps.size(), 1u) << "no sleep after a late frame";
    t.now += 0.005;
    pacer.waitForNextFrame();
    ASSERT_EQ(t.sleeps.size(), 2u);
    EXPECT_NEAR(t.sleeps[1], 1.0 / 60 - 0.005, 1e-9) << "the beat starts again from the late frame";
}

TEST(FramePacerTest, ZeroMeansUnpacedAndOtherRatesAreKept) {
    FakeTime t;
    FramePacer off = t.pacer(0);
    EXPECT_FALSE(off.paced());
    for (int i = 0; i < 3; ++i) off.waitForNextFrame();
    EXPECT_TRUE(t.sleeps.empty());
    FramePacer thirty = t.pacer(30);
    t.now += 0.001;
    thirty.waitForNextFrame();
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 1.0 / 30 - 0.001, 1e-9);
}

} // namespace
} // namespace triada::testing
