#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace triada {

class ArtCanvas;

// An RGBA picture the map tools compose from the game's procedural sprites and save as PNG.
// Coordinates are pixels, y down.
class Picture {
public:
    Picture(int width, int height, Color background);

    int width() const { return w_; }
    int height() const { return h_; }
    Color at(int x, int y) const;

    // Draws `sprite` stretched over the box, tinted, mirrored when `flip`.
    void draw(const ArtCanvas& sprite, float x, float y, float w, float h, Color tint, bool flip = false);
    void fill(float x, float y, float w, float h, Color c);
    void outline(float x, float y, float w, float h, float thickness, Color c);

    // Writes the picture as PNG; false (and a message on stderr) when it cannot.
    bool savePng(const std::string& path) const;

private:
    void blend(int x, int y, Color c);

    int w_, h_;
    std::vector<uint8_t> px_;
};

// The game's procedural picture of a sprite, painted once per name; nullptr for a name the
// game does not paint.
const ArtCanvas* paintedSprite(const std::string& name);

} // namespace triada
