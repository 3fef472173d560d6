#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace triada {

// What one frame draws, gathered from sprites (world space, through the camera) and UI
// (screen space, already laid out). Built every frame, headless runs included, so tests can
// look at it; the renderer turns it into pixels when there is a window or an offscreen target.
struct DrawItem {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Sprite;
    bool screenSpace =
        false;             // UI items are in screen pixels (top-left origin, y down), sprites in world units
    std::string sprite;    // atlas name for sprites and images; empty draws a solid rect
    std::string material;  // "" for the sprite's own, "Blink" for the hit flash
    Vec2 center{0, 0};     // world units or screen pixels
    Vec2 size{1, 1};       // full width and height, same units; for text the box it is aligned in
                           // (lines wrap at its width, centred vertically)
    float rotationDeg = 0; // about z
    bool flipX = false;
    Color color;
    float fill = 1.0f; // horizontal fill from the left, 0..1
    int layer = 0;     // sorting: lower first
    int order = 0;
    std::string text; // UTF-8, for Kind::Text
    int fontSize = 14;
    int align = 0;     // -1 left, 0 centre, 1 right
    bool bold = false; // text in the bold face
};

class DrawQueue {
public:
    void clear() { items_.clear(); }
    void add(DrawItem item) { items_.push_back(std::move(item)); }
    size_t size() const { return items_.size(); }
    const std::vector<DrawItem>& items() const { return items_; }
    std::vector<DrawItem>& items() { return items_; }

private:
    std::vector<DrawItem> items_;
};

} // namespace triada
