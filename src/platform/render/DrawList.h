#pragma once

#include "platform/render/DrawQueue.h"

#include <vector>

namespace triada {

class SpriteAtlas;
class SpriteRenderer;
class World;
struct CameraView;

// The sprites of a frame: those outside the camera's view are left out before anything is
// sorted, and the drawing order of the visible ones is kept from frame to frame, sorted again
// only when the visible set or a sorting key changed.
class DrawList {
public:
    // Puts the visible sprites' items into `queue` after the world items already there and
    // before the screen items, everything in drawing order (as sortForDrawing would). Without
    // `hitFlash` a sprite's "Blink" material is drawn as its own (the player turned the flash off).
    void build(World& world, const CameraView& view, SpriteAtlas& atlas, DrawQueue& queue, bool hitFlash = true);

private:
    struct Entry {
        SpriteRenderer* renderer;
        int layer, order;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> visible_; // this frame, creation order
    std::vector<Entry> last_;    // the previous frame's, creation order
    std::vector<SpriteRenderer*> sorted_;
    std::vector<DrawItem> world_, screen_;
};

} // namespace triada
