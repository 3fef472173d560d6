/*
 * Feeds PatrolFlags::test one frame of distances and permissions per row and compares the three
 * flags it leaves. Rows are independent: each starts from its own flags, not from the result of
 * the row before.
 */
#include "enemies/common/PatrolFlags.h"

#include <gtest/gtest.h>

namespace triada {
namespace {

// One frame's tests from a given state, with an aggro radius of 7 and a patrol radius of 1.
struct FlagCase {
    const char* what;
    PatrolFlags before;
    // Against the radii 1 and 7, a toPoint of 0.5 is at the point and 3 is away from it; a toHero
    // of 5 is near, 9 is out of range, and 7 lies on the edge.
    float toPoint, toHero;
    bool mayChase, givesUp;
    PatrolFlags after;
};

TEST(PatrolFlags, OneFrameOfTests) {
    const FlagCase cases[] = {
        {"inert far from both", {}, 5, 20, true, true, {false, false, true}},
        {"settles at its point", {}, 0.5f, 20, true, true, {true, false, true}},
        {"hero near: chase, idle cleared", {true, false, true}, 0.5f, 5, true, true, {false, true, false}},
        {"no settling while chasing", {false, true, false}, 0.5f, 5, true, true, {false, true, false}},
        {"hero exactly at the radius: nothing changes",
         {false, true, false},
         3,
         7,
         true,
         true,
         {false, true, false}},
        {"chase blocked (shield, stealth)", {}, 3, 5, false, true, {false, false, false}},
        {"out of range: return", {false, true, false}, 3, 9, true, true, {false, false, true}},
        {"out of range but holding on", {false, true, false}, 3, 9, true, false, {false, true, false}},
    };
    for (const FlagCase& c : cases) {
        // All rows share one test, so the trace names the row that failed.
        SCOPED_TRACE(c.what);
        PatrolFlags f = c.before;
        f.test(c.toPoint, 1, c.toHero, 7, c.mayChase, c.givesUp);
        EXPECT_EQ(f.chill, c.after.chill);
        EXPECT_EQ(f.angry, c.after.angry);
        EXPECT_EQ(f.goBack, c.after.goBack);
    }
}

} // namespace
} // namespace triada
