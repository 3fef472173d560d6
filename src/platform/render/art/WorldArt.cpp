/*
 * Paints the ground tiles, a platform, the three background layers and a plain white square.
 * Pebbles and trees are placed by Scatter, a small number generator that each painter starts from
 * a fixed seed, so the layout does not depend on earlier calls. Changing a seed, or the number of
 * draws before a shape, moves the shapes that follow.
 */
#include "platform/render/art/SpriteArt.h"

#include <cstdint>

namespace triada {

namespace {

// A fixed sequence so that every run paints the same pebbles and trees.
struct Scatter {
    uint32_t state;
    float next(float lo, float hi) {
        // The unsigned product wraps around, which keeps the sequence going without overflow
        // errors. The upper 24 bits then give a fraction from 0 to just below 1.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) / float(1u << 24));
    }
};

void paintDirt(ArtCanvas& c, float top) {
    c.rect(0, top, 64, 64 - top, rgb(0x8a5a34));
    Scatter s{7};
    for (int i = 0; i < 14; ++i) {
        // Centres stay 4 pixels from the tile's edges and radii do not exceed 4, so no pebble is
        // cut off where tiles meet.
        float x = s.next(4, 60), y = s.next(top + 4, 60);
        c.ellipse(x, y, s.next(2, 4), s.next(1.5f, 3), i % 3 ? rgb(0x6e4526) : rgb(0xa4764c));
    }
}

void paintGround(ArtCanvas& c) {
    paintDirt(c, 0);
}

void paintGroundTop(ArtCanvas& c) {
    paintDirt(c, 10);
    c.rect(0, 0, 64, 14, rgb(0x58b840));
    // The circles hang below the grass strip as a scalloped edge. Their step of 8 divides the tile
    // width of 64, so the pattern continues in the next tile.
    for (int i = 0; i < 8; ++i)
        c.circle(4 + i * 8.0f, 14, 4.5f, rgb(0x58b840));
    c.rect(0, 0, 64, 4, rgb(0x7fd65a));
}

void paintPlatform(ArtCanvas& c) {
    c.roundRect(0, 2, 64, 20, 4, rgb(0xb07a43));
    c.rect(0, 2, 64, 4, rgb(0xd39a5c));
    c.line(4, 12, 28, 12, 1.2f, rgb(0x8a5a2f));
    c.line(34, 16, 60, 16, 1.2f, rgb(0x8a5a2f));
    c.circle(6, 9, 1.5f, rgb(0x5a3a1f));
    c.circle(58, 9, 1.5f, rgb(0x5a3a1f));
    c.outline(inkColor(), 1.2f);
}

void paintSky(ArtCanvas& c) {
    c.verticalGradient(rgb(0x5aa8e8), rgb(0xcdeaf7));
    for (auto [x, y, r] :
         {std::tuple{50.0f, 60.0f, 16.0f}, {170.0f, 40.0f, 20.0f}, {120.0f, 110.0f, 13.0f}}) {
        c.ellipse(x, y, r * 2.0f, r * 0.8f, rgb(0xffffff, 0.9f));
        c.circle(x - r * 0.6f, y - r * 0.4f, r * 0.8f, rgb(0xffffff, 0.9f));
        c.circle(x + r * 0.5f, y - r * 0.6f, r, rgb(0xffffff, 0.9f));
    }
}

void paintHills(ArtCanvas& c) {
    c.ellipse(90, 230, 150, 110, rgb(0x8fc96a));
    c.ellipse(330, 250, 190, 120, rgb(0x7ab85a));
    c.ellipse(520, 235, 120, 95, rgb(0x8fc96a));
    // Covers the lower parts of the hills, so it has to come last.
    c.rect(0, 210, 512, 46, rgb(0x6aa84c));
}

void paintForest(ArtCanvas& c) {
    Scatter s{11};
    Color trunk = rgb(0x3b2a20);
    for (int i = 0; i < 13; ++i) {
        float x = i * 40.0f + s.next(-8, 8), h = s.next(110, 170), w = s.next(22, 32);
        Color leaf = i % 2 ? rgb(0x2f6b3a) : rgb(0x3a7d45);
        c.rect(x - 3, 256 - 30, 6, 30, trunk);
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers start 0.22 h apart but are 0.42 h tall, so they overlap. With h 150 the first
            // spans y 106 to 169 and the second starts at 139.
            float top = 256 - h + tier * h * 0.22f, base = top + h * 0.42f;
            float half = w * (0.6f + tier * 0.25f);
            c.polygon({{x, top}, {x + half, base}, {x - half, base}}, leaf);
        }
    }
    // Hides the trunks from y 236 down, so the trees seem to stand in undergrowth.
    c.rect(0, 236, 512, 20, rgb(0x24532d));
}

} // namespace

std::vector<SpriteArt> worldArt() {
    return {
        {"Ground", 64, 64, paintGround},
        {"GroundTop", 64, 64, paintGroundTop},
        {"Platform", 64, 24, paintPlatform},
        {"Sky", 256, 256, paintSky},
        {"Hills", 512, 256, paintHills},
        {"Forest", 512, 256, paintForest},
        {"White", 4, 4, [](ArtCanvas& c) { c.fill(rgb(0xffffff)); }},
    };
}

} // namespace triada
