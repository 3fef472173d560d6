#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace triada {

// A copy of a drawn frame, 8-bit RGBA rows from the top; screenshots and pixel tests read it.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    Color at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

} // namespace triada
