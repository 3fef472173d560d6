/*
 * Paints the small sprites of on-screen feedback: ten numerals, a spark, a dust puff and a red
 * screen-edge flash. feedbackArt() draws nothing itself; it returns named entries that pair a size
 * with a painter. The spark, dust and digit painters use fixed coordinates, so they must change
 * along with the size listed for them.
 */
#include "platform/render/art/SpriteArt.h"

#include <cmath>

namespace triada {

namespace {

// Numerals as strokes on a 24 x 32 cell: which of seven segments each digit lights.
void paintDigit(ArtCanvas& c, int d) {
    // Bit s of an entry switches on segs[s], so both tables must keep the same order. The 1 is
    // 0x06, bits 1 and 2, the two right-hand strokes. d must be 0 to 9.
    static const unsigned kSegments[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    struct Seg {
        float x0, y0, x1, y1;
    };
    static const Seg segs[] = {{6, 5, 18, 5},  {18, 5, 18, 16},  {18, 16, 18, 27}, {6, 27, 18, 27},
                               {6, 16, 6, 27}, {6, 5, 6, 16},    {6, 16, 18, 16}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[d] >> s & 1) c.line(segs[s].x0, segs[s].y0, segs[s].x1, segs[s].y1, 4.5f, rgb(0xffffff));
    c.outline(rgb(0x1d1a2b), 1.8f);
}

void paintSpark(ArtCanvas& c) {
    c.circle(8, 8, 7, rgb(0xfff3b0, 0.35f));
    c.polygon({{8, 1}, {9.5f, 6.5f}, {15, 8}, {9.5f, 9.5f}, {8, 15}, {6.5f, 9.5f}, {1, 8}, {6.5f, 6.5f}}, rgb(0xffd23f));
    c.circle(8, 8, 2, rgb(0xffffff));
    c.outline(rgb(0xb35a00), 1.0f);
}

void paintDust(ArtCanvas& c) {
    c.circle(16, 18, 11, rgb(0xe8dcc8, 0.55f));
    c.circle(9, 20, 7, rgb(0xf4ecdc, 0.6f));
    c.circle(23, 20, 7, rgb(0xf4ecdc, 0.6f));
}

// Clear in the middle, red towards the edges: the screen's edge flash when the hero is hit.
void paintEdgeFlash(ArtCanvas& c) {
    float w = float(c.width()), h = float(c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float dx = std::fabs((x + 0.5f) / w - 0.5f) * 2, dy = std::fabs((y + 0.5f) / h - 0.5f) * 2;
            // Taking the larger distance gives a rectangular frame that follows the canvas edges.
            // Up to 0.72 alpha stays zero; at 0.86 a is 0.5, and squaring it gives 0.25 * 0.6 =
            // 0.15, a soft start.
            float edge = std::fmax(dx, dy);
            float a = std::fmax(0.0f, (edge - 0.72f) / 0.28f);
            c.rect(float(x), float(y), 1, 1, rgb(0xe02020, a * a * 0.6f));
        }
}

} // namespace

std::vector<SpriteArt> feedbackArt() {
    std::vector<SpriteArt> out;
    for (int d = 0; d < 10; ++d)
        out.push_back({"Digit/" + std::to_string(d), 24, 32, [d](ArtCanvas& c) { paintDigit(c, d); }});
    out.push_back({"Spark", 16, 16, paintSpark});
    out.push_back({"Dust", 32, 32, paintDust});
    out.push_back({"EdgeFlash", 96, 54, paintEdgeFlash});
    return out;
}

} // namespace triada
