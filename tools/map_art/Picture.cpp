/*
 * Paints sprites and rectangles into a buffer of 8-bit RGBA pixels, stored row by row with colour
 * not multiplied by alpha. draw and fill clip their box to the picture and pass each covered pixel
 * to blend, which lays it over what is already there, so later calls end up on top. savePng hands
 * the finished buffer to SDL_image. paintedSprite stands apart from the class and supplies the
 * canvases that draw reads.
 */
#include "Picture.h"

#include "platform/render/art/SpriteArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace triada {

Picture::Picture(int width, int height, Color bg) : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = static_cast<uint8_t>(std::lround(bg.r * 255));
        px_[i + 1] = static_cast<uint8_t>(std::lround(bg.g * 255));
        px_[i + 2] = static_cast<uint8_t>(std::lround(bg.b * 255));
        px_[i + 3] = static_cast<uint8_t>(std::lround(bg.a * 255));
    }
}

// Does no bounds check, unlike blend: x and y must lie inside the picture.
Color Picture::at(int x, int y) const {
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    // Source-over blending: colours are weighted by their alpha and divided by the combined alpha
    // `a`. Half-opaque white over opaque black gives a = 0.5 + 1 * 0.5 = 1 and a channel of 0.5,
    // stored as 128. Over an empty pixel the division gives back the source colour unchanged.
    float da = p[3] / 255.0f, a = c.a + da * (1 - c.a);
    auto mix = [&](uint8_t d, float s) {
        float v = a > 0 ? (s * c.a + d / 255.0f * da * (1 - c.a)) / a : 0;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(std::lround(a * 255));
}

void Picture::draw(const ArtCanvas& s, float x, float y, float w, float h, Color tint, bool flip) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    for (int py = std::max(y0, 0); py < std::min(y1, h_); ++py)
        for (int px = std::max(x0, 0); px < std::min(x1, w_); ++px) {
            // Samples at the pixel's centre. For x = 10 and w = 4, pixel 10 gives u = 0.125 and
            // pixel 13 gives 0.875. For x = 10.6, the centre of pixel 10 lies outside the box and
            // the pixel is skipped.
            float u = (px + 0.5f - x) / w, v = (py + 0.5f - y) / h;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (flip) u = 1 - u;
            // Mirroring turns u = 0 into exactly 1, one column past the end; the min brings it
            // back to the last one.
            Color c = s.at(std::min(static_cast<int>(u * s.width()), s.width() - 1),
                           std::min(static_cast<int>(v * s.height()), s.height() - 1));
            blend(px, py, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
}

// Paints each pixel the box touches, with no centre test as in draw: x = 1.5 and w = 1 cover
// pixels 1 and 2.
void Picture::fill(float x, float y, float w, float h, Color c) {
    for (int py = std::max(static_cast<int>(std::floor(y)), 0); py < std::min(static_cast<int>(std::ceil(y + h)), h_); ++py)
        for (int px = std::max(static_cast<int>(std::floor(x)), 0); px < std::min(static_cast<int>(std::ceil(x + w)), w_); ++px)
            blend(px, py, c);
}

void Picture::outline(float x, float y, float w, float h, float t, Color c) {
    fill(x, y, w, t, c);
    fill(x, y + h - t, w, t, c);
    // The sides leave out the height of the top and bottom bars, so with whole-pixel edges a
    // translucent colour is not blended twice in the corners.
    fill(x, y + t, t, h - 2 * t, c);
    fill(x + w - t, y + t, t, h - 2 * t, c);
}

bool Picture::savePng(const std::string& path) const {
    // The surface borrows px_ without copying it, so the buffer must stay in place until
    // SDL_FreeSurface. RGBA32 means the byte order r, g, b, a on any machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px_.data()), w_, h_, 32, w_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "%s: cannot write the PNG: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

const ArtCanvas* paintedSprite(const std::string& name) {
    static std::map<std::string, std::unique_ptr<ArtCanvas>> painted;
    auto it = painted.find(name);
    if (it != painted.end()) return it->second.get();
    const SpriteArt* art = findSpriteArt(name);
    std::unique_ptr<ArtCanvas> canvas;
    if (art) {
        canvas = std::make_unique<ArtCanvas>(art->width, art->height);
        art->paint(*canvas);
    }
    // A name without art is stored as nullptr too, so it is looked up only once. The map owns the
    // canvases, and their addresses stay valid as it grows.
    return (painted[name] = std::move(canvas)).get();
}

} // namespace triada
