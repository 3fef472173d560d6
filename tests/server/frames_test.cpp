// The stream frames' encoding: each change from a baseline comes back exactly, what did not
// change costs nothing, and nothing malformed is ever read.

#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"

#include <gtest/gtest.h>

#include <random>

namespace triada::wire {
namespace {

FrameState hero(Pose p, std::vector<int> values = {100, 0, 0}) {
    return FrameState{2001, p, {}, std::move(values)};
}

const Pose kRunning{500, -250, 30, 0, 2150, 2150, 1};

// What a state one frame after the running baseline costs beyond the two-byte header.
TEST(StateFrames, AChangeCostsOnlyWhatChangedAndComesBackExactly) {
    struct Case {
        const char* what;
        FrameState next;
        size_t bytes;
    };
    auto moved = [](auto change) {
        Pose p = kRunning;
        p.x += p.vx;
        change(p);
        return p;
    };
    FrameState base = hero(kRunning);
    const Case cases[] = {
        {"running on", hero(moved([](Pose&) {})), 0},
        {"a step off its course", hero(moved([](Pose& p) { p.x += 4; })), 2},
        {"turned round", hero(moved([](Pose& p) { p.vx = -30, p.x = kRunning.x - 30, p.scaleX = -2150; })), 5},
        {"took off", hero(moved([](Pose& p) { p.vy = 40, p.y += 40, p.anim = 3; })), 4},
        {"hit: health down", hero(moved([](Pose&) {}), {75, 0, 0}), 7},
        {"attacked", FrameState{2001, moved([](Pose&) {}), {0}, {100, 0, 0}}, 4},
        {"far off, fast", hero(moved([](Pose& p) { p.x += 100000; })), 4},
    };
    for (const Case& c : cases) {
        UpFrame f{9, 3, 1, c.next};
        std::vector<uint8_t> bytes = encodeUp(f, &base);
        EXPECT_TRUE(isFrame(bytes.data(), bytes.size())) << c.what;
        EXPECT_EQ(bytes.size(), 2 + c.bytes) << c.what;
        UpFrame back;
        ASSERT_TRUE(decodeUp(bytes.data(), bytes.size(), &base, back)) << c.what;
        EXPECT_EQ(back.state.viewId, c.next.viewId) << c.what;
        EXPECT_EQ(back.state.pose, c.next.pose) << c.what;
        EXPECT_EQ(back.state.triggers, c.next.triggers) << c.what;
        EXPECT_EQ(back.state.values, c.next.values) << c.what;
        EXPECT_EQ(back.seq, 9u) << c.what;
        EXPECT_EQ(back.ackTick, 3u) << c.what;
        // Whole, without a baseline, it comes back the same too.
        bytes = encodeUp(f, nullptr);
        ASSERT_TRUE(decodeUp(bytes.data(), bytes.size(), nullptr, back)) << c.what;
        EXPECT_EQ(back.state.pose, c.next.pose) << c.what;
        EXPECT_EQ(back.state.values, c.next.values) << c.what;
    }
}

TEST(StateFrames, ABundleMarksSteadyStatesAndWritesTheRestAgainstTheirBaselines) {
    std::vector<FrameState> base;
    for (int a = 1; a <= 4; ++a) base.push_back(hero(Pose{a * 100, -250, 30, 0, 2150, 2150, 1}));
    base[2].viewId = 3001;
    base[3].viewId = 4001;
    base[0].viewId = 1001;
    Bundle b{12, 5, 2, {}};
    for (FrameState s : base) {
        s.pose.x += 2 * s.pose.vx;   // two ticks on
        b.states.push_back(s);
    }
    b.states[1].pose.y += 7;                              // one bobbed
    b.states.push_back(FrameState{5001, Pose{1, 2, 0, 0, 1000, 1000, 0}, {}, {}});   // one new
    std::vector<FrameState> order;
    std::vector<uint8_t> bytes = encodeBundle(b, &base, kMaxMessageBytes, &order);
    // Header, the steady mark, the bobbed one (mask, y) and the new one (mask, two of id, x, y).
    EXPECT_EQ(bytes.size(), 2u + 1 + 2 + 5);
    Bundle back;
    ASSERT_TRUE(decodeBundle(bytes.data(), bytes.size(), &base, back));
    ASSERT_EQ(back.states.size(), 5u);
    ASSERT_EQ(order.size(), 5u);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(back.states[i].viewId, order[i].viewId) << i;
        EXPECT_EQ(back.states[i].pose, order[i].pose) << i;
    }
    EXPECT_EQ(back.tick, 12u);
    EXPECT_EQ(back.ackSeq, 5u);
    // A cap on the size leaves states out rather than sending what the client would drop.
    std::vector<uint8_t> capped = encodeBundle(b, &base, 6, &order);
    EXPECT_LE(capped.size(), 6u);
    EXPECT_EQ(order.size(), 3u + 1);
}

TEST(StateFrames, MalformedFramesAreRefusedWholeAndNeverReadPastTheirEnd) {
    FrameState base = hero(kRunning);
    UpFrame f{1, 2, 1, FrameState{2001, Pose{9, 8, 7, 6, -5, 4, 3}, {1, 2}, {1, -2, 3}}};
    const std::vector<uint8_t> good = encodeUp(f, &base);
    UpFrame out;
    // No baseline where one is named, one named where there is none, truncations, a varint
    // that never ends, an envelope's first byte.
    EXPECT_FALSE(decodeUp(good.data(), good.size(), nullptr, out));
    std::vector<uint8_t> whole = encodeUp(f, nullptr);
    EXPECT_FALSE(decodeUp(whole.data(), whole.size(), &base, out));
    for (size_t n = 0; n < good.size(); ++n)
        if (n != 2) EXPECT_FALSE(decodeUp(good.data(), n, &base, out)) << "cut at " << n;
    std::vector<uint8_t> endless = {good[0], good[1], 0x78, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(decodeUp(endless.data(), endless.size(), &base, out));
    std::vector<uint8_t> envelope = {0x0C, 0, 0, 0};
    EXPECT_FALSE(isFrame(envelope.data(), envelope.size()));
    // Random bytes: refused or read within bounds, never a crash (the fuzz test goes further).
    std::mt19937 rng(5);
    std::vector<FrameState> bases(3, base);
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> junk(1 + rng() % 24);
        for (auto& b : junk) b = static_cast<uint8_t>(rng());
        Bundle bundle;
        decodeBundle(junk.data(), junk.size(), rng() % 2 ? &bases : nullptr, bundle);
        decodeUp(junk.data(), junk.size(), rng() % 2 ? &base : nullptr, out);
    }
}

TEST(StateFrames, CountersComeBackWhole) {
    struct Case {
        uint32_t from, low, next, ack;
    } cases[] = {{16, 3, 19, 3}, {17, 15, 31, 15}, {15, 1, 17, 1}, {33, 14, 46, 30}, {5, 5, 21, 5}, {40, 9, 41, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(nextAfter(c.from, c.low), c.next) << c.low << " after " << c.from;
        EXPECT_EQ(atOrBefore(c.from, c.low), c.ack) << c.low << " at or before " << c.from;
    }
}

} // namespace
} // namespace triada::wire
