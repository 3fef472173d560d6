/*
 * Rasterises flat shapes into a byte buffer by testing sample points. Each shape method supplies a
 * bounding box and an inside test; the shared loop turns the hits into coverage, and blend mixes
 * the colour in or, while erasing, lowers the alpha. Fills and gradients go straight to blend with
 * full coverage. The outline and opacity passes edit the finished bytes themselves and so ignore
 * the erasing switch. Paint order matters, since later shapes cover earlier ones.
 */
#include "platform/render/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {

constexpr int kSamples = 4; // per axis: 16 coverage samples a pixel

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Projects p onto the segment and clamps to its ends. A segment of no length counts as the point
// a, which avoids dividing by zero.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Even-odd rule: each edge crossed to the right of p flips the answer, so areas a polygon overlaps
// twice become holes.
bool insidePolygon(const std::vector<Vec2>& pts, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[j];
        // An edge counts only when its ends lie on different sides of p.y, so a horizontal edge is
        // skipped and the divisor is not zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

} // namespace

Color rgb(uint32_t hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

// Above 1 the colour moves towards white: factor 1.5 takes a channel from 0.4 to 0.7, and 2 gives
// white. Alpha is kept.
Color shade(Color c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = f - 1.0f;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

ArtCanvas::ArtCanvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0) {}

Color ArtCanvas::at(int x, int y) const {
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Source-over for straight alpha. Half-transparent white over opaque black gives sa 0.5 and oa 1,
// so each channel becomes 128. The caller keeps x and y inside the canvas.
void ArtCanvas::blend(int x, int y, Color c, float coverage) {
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    if (erasing_) {
        // Erasing ignores the colour and its alpha; only coverage counts, and the stored R, G and
        // B stay.
        p[3] = toByte(p[3] / 255.0f * (1.0f - coverage));
        return;
    }
    float sa = c.a * coverage;
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Nothing is visible here, and the mix below would divide by zero.
    if (oa <= 0) return;
    auto mix = [&](uint8_t d, float s) { return toByte((s * sa + d / 255.0f * da * (1 - sa)) / oa); };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = toByte(oa);
}

// The box only limits the search, and the inside test decides. Clamping it to the canvas lets
// shapes hang over the edges.
template <class Inside>
void ArtCanvas::shape(float x0, float y0, float x1, float y1, Color c, Inside inside) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(Vec2{x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) ? 1 : 0;
            if (hits) blend(x, y, c, hits / float(kSamples * kSamples));
        }
}

// Blends rather than overwrites, so a translucent colour tints what is already there.
void ArtCanvas::fill(Color c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            blend(x, y, c, 1.0f);
}

void ArtCanvas::verticalGradient(Color top, Color bottom) {
    for (int y = 0; y < h_; ++y) {
        // Dividing by h_ - 1 makes the last row exactly `bottom`; a canvas one row high takes
        // `top`.
        float t = h_ > 1 ? y / float(h_ - 1) : 0.0f;
        Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
        for (int x = 0; x < w_; ++x)
            blend(x, y, c, 1.0f);
    }
}

void ArtCanvas::rect(float x, float y, float w, float h, Color c) {
    // Right and bottom edges are excluded, so rects that share an edge do not both claim a sample
    // on it.
    shape(x, y, x + w, y + h, c, [&](Vec2 p) { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; });
}

void ArtCanvas::roundRect(float x, float y, float w, float h, float r, Color c) {
    // The radius is held to half the shorter side: 10 x 4 with radius 3 uses 2.
    r = std::min({r, w * 0.5f, h * 0.5f});
    shape(x, y, x + w, y + h, c, [&](Vec2 p) {
        // How far p lies beyond the inner box left by removing r from each side; zero along the
        // straight parts, so only corners are rounded.
        float qx = std::max(std::fabs(p.x - (x + w * 0.5f)) - (w * 0.5f - r), 0.0f);
        float qy = std::max(std::fabs(p.y - (y + h * 0.5f)) - (h * 0.5f - r), 0.0f);
        return qx * qx + qy * qy <= r * r;
    });
}

void ArtCanvas::ellipse(float cx, float cy, float rx, float ry, Color c) {
    shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](Vec2 p) {
        float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void ArtCanvas::ring(float cx, float cy, float r, float width, Color c) {
    // The band grows inwards: r 10 and width 3 cover distances 7 to 10.
    float inner = r - width;
    shape(cx - r, cy - r, cx + r, cy + r, c, [&](Vec2 p) {
        float d2 = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
        return d2 <= r * r && d2 >= inner * inner;
    });
}

void ArtCanvas::polygon(std::initializer_list<Vec2> points, Color c) {
    polygon(std::vector<Vec2>(points), c);
}

void ArtCanvas::polygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    Vec2 lo = pts[0], hi = pts[0];
    for (const Vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    shape(lo.x, lo.y, hi.x, hi.y, c, [&](Vec2 p) { return insidePolygon(pts, p); });
}

// Every point within half the width of the segment is painted, which gives round ends; the box
// grows by the same amount to hold them.
void ArtCanvas::line(float x0, float y0, float x1, float y1, float width, Color c) {
    float r = width * 0.5f;
    Vec2 a{x0, y0}, b{x1, y1};
    shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, c,
          [&](Vec2 p) { return segmentDistance(p, a, b) <= r; });
}

void ArtCanvas::multiplyAlpha(float k) {
    for (size_t i = 3; i < px_.size(); i += 4)
        px_[i] = toByte(px_[i] / 255.0f * k);
}

// Premultiplied bilinear sample at a point in pixel coordinates (pixel centres at +0.5).
Color ArtCanvas::sample(float x, float y) const {
    float fx = x - 0.5f, fy = y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    float acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        int px = x0 + (k & 1), py = y0 + (k >> 1);
        // Neighbours outside the canvas add nothing and the weights are not rescaled, so a stamped
        // picture fades out at its border.
        if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
        float wgt = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
        const uint8_t* p = &px_[(static_cast<size_t>(py) * w_ + px) * 4];
        // Weighting colour by alpha keeps the hidden colour of clear pixels out of the edges; the
        // division at the end returns to the straight alpha blend expects.
        float a = p[3] / 255.0f * wgt;
        acc[0] += p[0] / 255.0f * a;
        acc[1] += p[1] / 255.0f * a;
        acc[2] += p[2] / 255.0f * a;
        acc[3] += a;
    }
    if (acc[3] <= 0) return {0, 0, 0, 0};
    return {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3]};
}

// Coverage is worked out for the whole canvas before any pixel changes; otherwise new outline
// pixels would count as picture and the outline would keep growing. It cannot pass the canvas
// edge, so pictures need a margin.
void ArtCanvas::outline(Color c, float radius) {
    // Distance to the nearest clearly opaque pixel, searched in a small window.
    std::vector<float> cover(static_cast<size_t>(w_) * h_, 0.0f);
    int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (px_[(static_cast<size_t>(y) * w_ + x) * 4 + 3] > 200) continue;
            float best = 1e9f;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                    if (px_[(static_cast<size_t>(ny) * w_ + nx) * 4 + 3] <= 128) continue;
                    best = std::min(best, std::sqrt(float(dx * dx + dy * dy)));
                }
            // Fades over the last pixel. Radius 1.6 gives full cover at distance 1, about 0.69
            // diagonally, 0.1 at distance 2 and none beyond.
            cover[static_cast<size_t>(y) * w_ + x] = std::clamp(radius + 0.5f - best, 0.0f, 1.0f);
        }
    // The outline goes behind what is painted, so partly covered edge pixels keep their colour.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float k = cover[static_cast<size_t>(y) * w_ + x];
            if (k <= 0) continue;
            uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
            float fa = p[3] / 255.0f;
            float ba = c.a * k;
            float oa = fa + ba * (1 - fa);
            if (oa <= 0) continue;
            auto mix = [&](uint8_t f, float b) { return toByte((f / 255.0f * fa + b * ba * (1 - fa)) / oa); };
            p[0] = mix(p[0], c.r);
            p[1] = mix(p[1], c.g);
            p[2] = mix(p[2], c.b);
            p[3] = toByte(oa);
        }
}

} // namespace triada
