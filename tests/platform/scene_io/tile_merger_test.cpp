#include "platform/scene_io/TileMerger.h"

#include <gtest/gtest.h>

namespace triada {
namespace {

// Every filled cell in exactly one rectangle, no empty cell in any; returns the count.
size_t coveredOnce(const std::vector<uint32_t>& cells, int w, int h, bool anyValue) {
    std::vector<int> seen(cells.size(), 0);
    auto rects = TileMerger::merge(cells, w, h, anyValue);
    for (const auto& r : rects)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                EXPECT_NE(cells[i], 0u) << "empty cell " << x << "," << y;
                if (!anyValue) {
                    EXPECT_EQ(cells[i], r.value);
                }
                ++seen[i];
            }
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(seen[i], cells[i] ? 1 : 0) << "cell " << i;
    return rects.size();
}

// Ground: a surface row of two kinds of tile over two rows of earth, cut by a pit, and a
// platform above. Solid, it is one body per piece of ground plus the platform; drawn, each
// kind of tile merges on its own.
TEST(TileMerger, GroundBecomesOneBodyPerPiece) {
    const int w = 8, h = 4;
    std::vector<uint32_t> cells = {
        0, 0, 0, 0, 0, 3, 3, 0, //
        1, 2, 2, 0, 0, 1, 1, 1, //
        4, 4, 4, 0, 0, 4, 4, 4, //
        4, 4, 4, 0, 0, 4, 4, 4, //
    };
    EXPECT_EQ(coveredOnce(cells, w, h, true), 3u); // the platform and two pieces of ground
    EXPECT_EQ(coveredOnce(cells, w, h, false), 6u); // platform, three surface runs, two earth blocks
}

TEST(TileMerger, StepsAndHolesStayCovered) {
    const int w = 5, h = 4;
    std::vector<uint32_t> cells = {
        1, 0, 0, 0, 0, //
        1, 1, 0, 0, 1, //
        1, 1, 1, 0, 1, //
        1, 1, 1, 1, 1, //
    };
    EXPECT_LE(coveredOnce(cells, w, h, true), 6u);
    EXPECT_EQ(coveredOnce(std::vector<uint32_t>(20, 7), w, h, true), 1u);
    EXPECT_EQ(coveredOnce(std::vector<uint32_t>(20, 0), w, h, true), 0u);
}

} // namespace
} // namespace triada
