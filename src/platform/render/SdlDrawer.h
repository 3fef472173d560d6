#pragma once

#include "platform/render/DrawQueue.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace triada {

class SpriteAtlas;
class TextCache;

// The world-to-screen mapping of one frame, taken from the main camera.
struct CameraView {
    Vec2 center{0, 0};
    float pixelsPerUnit = 72.0f;
    Vec2 viewport{1280, 720};
    Color background{0, 0, 0, 1};

    Vec2 toScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + viewport.x * 0.5f,
                viewport.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

// Turns a sorted queue into SDL draw calls: sprites and rects as tinted (or flat white) textures,
// texts from the text cache.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextCache& text);
    // Where a text of `w` by `h` pixels goes in its box: the left edge by its alignment (-1
    // left, 0 centre, 1 right), centred vertically.
    static Vec2 textTopLeft(int align, Vec2 center, Vec2 size, int w, int h);

    // Clears to the view's background, then draws the items in the order given.
    void draw(const std::vector<DrawItem>& items, const CameraView& view, uint64_t frame);

private:
    void drawSprite(const DrawItem& item, Vec2 center, Vec2 size, uint64_t frame);
    bool drawPresized(const DrawItem& item, const std::string& name, Vec2 center, Vec2 size, uint64_t frame);
    // A large sprite in pieces of SpriteAtlas::kTile pixels, its top-left corner at (left, top).
    void drawTiles(const DrawItem& item, const std::string& name, int w, int h, int left, int top, int fillW,
                   uint64_t frame);
    void drawText(const DrawItem& item, Vec2 center, Vec2 size, uint64_t frame);

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    TextCache& text_;
    bool software_ = false; // copies at the texture's own size only, see SpriteAtlas::sized
    Vec2 viewport_{0, 0};
};

} // namespace triada
