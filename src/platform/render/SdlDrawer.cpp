/*
 * Draws one frame's items through an SDL renderer, in the order they come. draw() clears the
 * target, maps world items to pixels, skips sprites that lie outside the view and hands each
 * remaining item to the text or the sprite path. On a software renderer sprites first try textures
 * already built at their final size, whole or in tiles, and fall back to a scaled copy when that
 * path returns false. The frame number travels along so that the caches can tell which entries are
 * still in use.
 */
#include "platform/render/SdlDrawer.h"

#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace triada {

namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Colour and alpha modulation stay on the texture after the draw, and cached textures are shared
// between items, so they are set again before each copy.
void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
}

// An opaque texture drawn without see-through tint is copied rather than blended.
void tint(SDL_Texture* t, Color c, const SpriteAtlas& atlas) {
    tint(t, c);
    // The test uses the rounded alpha, so 0.999 (254.745 + 0.5, cut to 255) still counts as solid.
    // A texture the atlas has not measured reports not opaque and is blended.
    bool copy = channel(c.a) == 255 && atlas.opaque(t);
    SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextCache& text)
    : renderer_(renderer), atlas_(atlas), text_(text) {
    SDL_RendererInfo info;
    // info is read only if the query succeeded; on failure software_ stays false and sprites take
    // the scaled path.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlDrawer::draw(const std::vector<DrawItem>& items, const CameraView& view, uint64_t frame) {
    const Color& bg = view.background;
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);
    // drawTiles() reads this to pick visible pieces, so it must be set before the first item.
    viewport_ = view.viewport;
    for (const DrawItem& item : items) {
        if (item.color.a <= 0.0f) continue;
        Vec2 center = item.center, size = item.size;
        if (!item.screenSpace && item.kind != DrawItem::Kind::Text) {
            center = view.toScreen(item.center);
            size = item.size * view.pixelsPerUnit;
            // Reach must cover the box at any rotation. A square's half diagonal is about 0.707 of
            // its side, so 0.75 leaves a little room: a 100 by 100 box reaches 70.7 pixels when
            // turned and is tested with 75.
            float reach = 0.75f * std::max(size.x, size.y);
            if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > view.viewport.x ||
                center.y - reach > view.viewport.y)
                continue;
        } else if (!item.screenSpace) {
            // World text follows the camera by its centre, but its box is not multiplied by
            // pixelsPerUnit, and it is not culled.
            center = view.toScreen(item.center);
        }
        if (item.kind == DrawItem::Kind::Text)
            drawText(item, center, size, frame);
        else
            drawSprite(item, center, size, frame);
    }
}

// Returns true when the item is dealt with, even if nothing had to be drawn, and false when the
// caller should use the scaled path.
bool SdlDrawer::drawPresized(const DrawItem& item, const std::string& name, Vec2 center, Vec2 size,
                             uint64_t frame) {
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    // Screen turns clockwise; whole degrees are close enough and keep the cache small.
    int turn = static_cast<int>(std::lround(-item.rotationDeg)) % 360;
    // The % operator keeps the sign, so a rotation of 30 gives -30 and becomes 330 here. Equal
    // angles then share one cache entry.
    if (turn < 0) turn += 360;
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    // Fill cuts the sprite's own box from the left before it is turned; a cut through an already
    // turned texture would run straight down the screen instead.
    if (turn != 0 && fill < 1.0f) return false; // a partly filled turned sprite takes the general path
    bool flat = item.material == "Blink";
    constexpr int kT = SpriteAtlas::kTile;
    if (turn == 0 && (w > 2 * kT || h > 2 * kT)) {
        drawTiles(item, name, w, h, static_cast<int>(std::lround(center.x - w * 0.5f)),
                  static_cast<int>(std::lround(center.y - h * 0.5f)), static_cast<int>(std::lround(w * fill)), frame);
        return true;
    }
    SDL_Texture* tex = atlas_.sized(name, flat, item.flipX, w, h, turn, frame);
    if (!tex) return false;
    // A turned texture is as large as the bounding box of the turned sprite, so its real size is
    // needed to centre it.
    if (turn != 0) SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    int fillW = static_cast<int>(std::lround(w * fill));
    if (fillW <= 0) return true;
    // Source and destination have equal sizes, so the copy involves no scaling.
    SDL_Rect src{0, 0, fillW, h};
    SDL_Rect dst{static_cast<int>(std::lround(center.x - w * 0.5f)),
                 static_cast<int>(std::lround(center.y - h * 0.5f)), fillW, h};
    // The flat texture is already white; tinting it with the item's colour would undo the flash,
    // so just the alpha is passed on.
    tint(tex, flat ? Color{1, 1, 1, item.color.a} : item.color, atlas_);
    SDL_RenderCopy(renderer_, tex, &src, &dst);
    return true;
}

void SdlDrawer::drawTiles(const DrawItem& item, const std::string& name, int w, int h, int left, int top,
                          int fillW, uint64_t frame) {
    SDL_Rect box{left, top, w, h};
    constexpr int kT = SpriteAtlas::kTile;
    bool flat = item.material == "Blink";
    // Only the pieces that reach into the viewport.
    int c0 = std::max(0, -box.x / kT), r0 = std::max(0, -box.y / kT);
    // The last column is bounded by the filled width and by the viewport's right edge. With fillW
    // 0, -1 / kT truncates to column 0, and the check on right below then draws nothing.
    int c1 = std::min((std::min(w, fillW) - 1) / kT, (static_cast<int>(viewport_.x) - box.x) / kT);
    int r1 = std::min((h - 1) / kT, (static_cast<int>(viewport_.y) - box.y) / kT);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            SDL_Texture* tex = atlas_.sizedTile(name, flat, item.flipX, w, h, c, r, frame);
            // A wholly clear piece has no texture, so only this piece is skipped.
            if (!tex) continue;
            int tw = std::min(kT, w - c * kT), th = std::min(kT, h - r * kT);
            // The filled width measured from this piece's own left edge; it cuts the piece in
            // which the fill ends.
            int shown = std::min(tw, fillW - c * kT);
            // Only the part of the piece that shows anything.
            SpriteAtlas::Box part = atlas_.content(tex, tw, th);
            int right = std::min(part.x + part.w, shown);
            if (right <= part.x || part.h <= 0) continue;
            SDL_Rect src{part.x, part.y, right - part.x, part.h};
            SDL_Rect dst{box.x + c * kT + part.x, box.y + r * kT + part.y, right - part.x, part.h};
            tint(tex, flat ? Color{1, 1, 1, item.color.a} : item.color, atlas_);
            SDL_RenderCopy(renderer_, tex, &src, &dst);
        }
}

void SdlDrawer::drawSprite(const DrawItem& item, Vec2 center, Vec2 size, uint64_t frame) {
    const std::string& name =
        item.kind == DrawItem::Kind::Rect || item.sprite.empty() ? "White" : item.sprite;
    // The software path is tried first; false means that no ready-made texture could be used, and
    // the code below scales the base texture.
    if (software_ && drawPresized(item, name, center, size, frame)) return;
    const SpriteAtlas::Sprite& sprite = atlas_.sprite(name);
    SDL_Texture* tex = item.material == "Blink" ? atlas_.flatTexture(name) : sprite.texture;
    if (!tex) return;
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (fill <= 0.0f) return;

    // Only the left part of the box is drawn; when mirrored that part shows the texture's right.
    int srcW = std::max(1, static_cast<int>(std::lround(sprite.width * fill)));
    // A 64 pixel wide sprite at fill 0.25 uses 16 columns: from x = 0 normally, from x = 48 when
    // mirrored. The minimum of 1 keeps a tiny fill visible.
    SDL_Rect src{item.flipX ? sprite.width - srcW : 0, 0, srcW, sprite.height};
    SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x * fill, size.y};
    if (item.material == "Blink")
        tint(tex, Color{1, 1, 1, item.color.a});
    else
        tint(tex, item.color);
    if (item.rotationDeg == 0.0f && !item.flipX) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    // The pivot is relative to dst, which is narrower than the box when fill is below 1. Using the
    // full box's centre keeps a bar turning about the same point as it empties. SDL turns
    // clockwise for positive angles, hence the negated rotation.
    SDL_FPoint pivot{size.x * 0.5f, size.y * 0.5f};
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, -item.rotationDeg, &pivot,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// With align 1, centre x 100, box width 80 and text width 50, left is 60 and the text starts at 60
// + 80 - 50 = 90. Rounding to whole pixels keeps unrotated glyphs from being resampled.
Vec2 SdlDrawer::textTopLeft(int align, Vec2 center, Vec2 size, int w, int h) {
    float left = center.x - size.x * 0.5f;
    float x = align < 0 ? left : align > 0 ? left + size.x - w : center.x - w * 0.5f;
    return Vec2(std::round(x), std::round(center.y - h * 0.5f));
}

void SdlDrawer::drawText(const DrawItem& item, Vec2 center, Vec2 size, uint64_t frame) {
    // The box width is cut to whole pixels; a box narrower than one pixel asks for width 0.
    int wrap = size.x >= 1.0f ? static_cast<int>(size.x) : 0;
    const TextCache::Entry* e = text_.get(item.text, item.fontSize, item.bold, wrap, item.align, frame);
    if (!e) return;
    Vec2 at = textTopLeft(item.align, center, size, e->width, e->height);
    SDL_FRect dst{at.x, at.y, float(e->width), float(e->height)};
    tint(e->texture, item.color);
    if (item.rotationDeg == 0.0f) {
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
        return;
    }
    // With a null pivot SDL turns about the centre of dst, which is the text's own centre and
    // differs from the box's centre for side-aligned text.
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -item.rotationDeg, nullptr, SDL_FLIP_NONE);
}

} // namespace triada
