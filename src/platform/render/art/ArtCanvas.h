#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace triada {

// An RGBA picture painted in code: the procedural sprites are drawn into one of these at the
// size they are stored in, with anti-aliased flat shapes. Coordinates are pixels, y down.
class ArtCanvas {
public:
    ArtCanvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    // Straight (not premultiplied) alpha, rows from the top, bytes R G B A.
    const std::vector<uint8_t>& pixels() const { return px_; }
    Color at(int x, int y) const;

    void fill(Color c);
    void verticalGradient(Color top, Color bottom);
    void rect(float x, float y, float w, float h, Color c);
    void roundRect(float x, float y, float w, float h, float radius, Color c);
    void ellipse(float cx, float cy, float rx, float ry, Color c);
    void circle(float cx, float cy, float r, Color c) { ellipse(cx, cy, r, r, c); }
    void ring(float cx, float cy, float r, float width, Color c);
    void polygon(std::initializer_list<Vec2> points, Color c);
    void polygon(const std::vector<Vec2>& points, Color c);
    void line(float x0, float y0, float x1, float y1, float width, Color c);

    // Shapes drawn while erasing cut holes (alpha 0) instead of painting.
    void setErasing(bool on) { erasing_ = on; }
    // A sticker outline: transparent pixels within `radius` of the picture take colour c.
    void outline(Color c, float radius);
    // Every pixel's opacity times k (a fading frame).
    void multiplyAlpha(float k);
    // Paints `src` through a transform: a canvas pixel p shows src at inverse(p), sampled
    // bilinearly. `toSource` maps canvas coordinates to the source's.
    template <class ToSource> void stamp(const ArtCanvas& src, ToSource toSource, Color tint = {1, 1, 1, 1});

private:
    Color sample(float x, float y) const;
    template <class Inside> void shape(float x0, float y0, float x1, float y1, Color c, Inside inside);
    void blend(int x, int y, Color c, float coverage);

    int w_, h_;
    std::vector<uint8_t> px_;
    bool erasing_ = false;
};

template <class ToSource> void ArtCanvas::stamp(const ArtCanvas& src, ToSource toSource, Color tint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Vec2 q = toSource(Vec2{x + 0.5f, y + 0.5f});
            Color s = src.sample(q.x, q.y);
            if (s.a <= 0) continue;
            blend(x, y, {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a}, 1.0f);
        }
}

// Colour from 0xRRGGBB and an alpha.
Color rgb(uint32_t hex, float alpha = 1.0f);
Color shade(Color c, float factor); // darker below 1, lighter above

} // namespace triada
