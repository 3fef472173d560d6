#pragma once

#include "platform/core/Component.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <string>

namespace triada {

// Draws one atlas sprite centred on its object, in world units. The drawn size is `size`
// scaled by the transform's lossy scale; the sprite is mirrored by flipX, by a half turn about
// y or by a negative x scale (two of these cancel out).
class SpriteRenderer : public Component {
public:
    std::string sprite; // atlas name ("Art", "Coin", ...)
    Color color;        // tint with alpha
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    Vec2 size{1, 1};

    // The renderer's material as set (scene default or the last setMaterial).
    const Material& sharedMaterial() const { return material_; }
    // The renderer's own material, editable in place (its colour tints the sprite).
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(Material m) { material_ = std::move(m); }

    // Whether the sprite shows mirrored this frame, from flipX, rotation and scale together.
    bool mirrored() const;
    // What this renderer adds to the frame's queue.
    DrawItem drawItem() const;

private:
    friend class DrawList;
    // Where the draw list last found the sprite, kept while its transforms and size are unchanged.
    // A copied renderer sits on another transform, so copies start empty.
    struct Bounds {
        Bounds() = default;
        Bounds(const Bounds&) {}
        Bounds& operator=(const Bounds&) { return *this; }
        uint64_t stamp = UINT64_MAX;
        Vec2 size{0, 0};
        Vec2 center{0, 0};
        float reach = 0;
    };
    Material material_;
    Bounds bounds_;
};

} // namespace triada
