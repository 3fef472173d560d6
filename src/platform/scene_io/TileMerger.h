#pragma once

#include <cstdint>
#include <vector>

namespace triada {

// Covers the filled cells of a grid with few rectangles, so that a tile layer becomes a handful
// of colliders and sprites rather than one per tile. Rows are merged into runs, then runs of
// the same span on consecutive rows into rectangles; every filled cell lies in exactly one.
class TileMerger {
public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0; // cells, y counted down from the top row
        uint32_t value = 0;                       // the cells' value (0 when merged regardless)
    };

    // Cells with equal non-zero values merge; with `anyValue`, every non-zero cell merges.
    static std::vector<Rect> merge(const std::vector<uint32_t>& cells, int width, int height, bool anyValue);
};

} // namespace triada
