/*
 * Sweeps the grid once from the top row down, cutting each row into runs and matching every run
 * against the rectangles that reached the row above. The output is ordered by the row a rectangle
 * ends on, not the row it starts on.
 */
#include "platform/scene_io/TileMerger.h"

#include <cstddef>
#include <map>
#include <tuple>

namespace triada {

std::vector<TileMerger::Rect> TileMerger::merge(const std::vector<uint32_t>& cells, int width, int height,
                                                bool anyValue) {
    std::vector<Rect> done;
    // Rectangles still growing downwards, by (x, width, value) of the run they end in.
    std::map<std::tuple<int, int, uint32_t>, Rect> open;
    for (int y = 0; y < height; ++y) {
        std::map<std::tuple<int, int, uint32_t>, Rect> next;
        const uint32_t* row = &cells[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            uint32_t v = anyValue ? 0 : row[x];
            int end = x + 1;
            while (end < width && row[end] && (anyValue || row[end] == row[x])) ++end;
            // For rows 1 1 0 2 and 1 1 0 0, the run (0, 2, 1) matches again and reaches height 2,
            // while (3, 1, 2) finds no partner and closes with height 1.
            auto key = std::make_tuple(x, end - x, v);
            auto it = open.find(key);
            if (it != open.end()) {
                Rect r = it->second;
                ++r.height;
                open.erase(it);
                next.emplace(key, r);
            } else {
                next.emplace(key, Rect{x, y, end - x, 1, v});
            }
            x = end;
        }
        for (auto& [key, r] : open) done.push_back(r);
        open = std::move(next);
    }
    for (auto& [key, r] : open) done.push_back(r);
    return done;
}

} // namespace triada
