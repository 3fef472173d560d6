#include "world/GroundDresser.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/WorldSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace triada {

namespace {

constexpr float kTouch = 0.06f; // pieces closer than this meet

uint32_t hashCell(int x, int y) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
    h ^= h >> 13;
    return h * 1274126177u;
}

// Decorations per setting entry: how big they stand (world units) and whether they may stand
// in front of the actors (only small ones, so they never hide a foe).
struct DecoSize {
    float size;
    bool front;
};
DecoSize decoSize(Deco d) {
    switch (d) {
    case Deco::Lamp:
    case Deco::Antenna:
    case Deco::Garland:
        return {1.7f, false};
    case Deco::Sign:
    case Deco::Crate:
        return {1.1f, false};
    case Deco::Tuft:
    case Deco::Snowdrift:
        return {0.8f, true};
    default:
        return {0.9f, false};
    }
}

constexpr int kMaxDecorations = 160;

} // namespace

std::vector<GroundDresser::Piece> GroundDresser::collect(const std::string& name, const std::string& objectPrefix) const {
    std::vector<Piece> out;
    for (auto& obj : world_.objects()) {
        auto* sr = obj->getComponent<SpriteRenderer>();
        if (!sr || sr->sprite != name || obj->name().rfind(objectPrefix, 0) != 0) continue;
        Vec3 at = obj->transform().position();
        Vec3 scale = obj->transform().lossyScale();
        float w = std::fabs(sr->size.x * scale.x), h = std::fabs(sr->size.y * scale.y);
        out.push_back({sr, at.x - w / 2, at.x + w / 2, at.y - h / 2, at.y + h / 2});
    }
    return out;
}

void GroundDresser::rename(const std::vector<Piece>& pieces, const char* kind, float ppu, int maxPixels) const {
    // Pieces of one run share their row and their tile layer's drawing order.
    auto meets = [](const Piece& a, const Piece& b) {
        return a.bottom < b.top - 0.01f && b.bottom < a.top - 0.01f && a.sprite->sortingOrder == b.sprite->sortingOrder;
    };
    for (const Piece& p : pieces) {
        bool leftEnd = true, rightEnd = true;
        for (const Piece& q : pieces) {
            if (&q == &p || !meets(p, q)) continue;
            if (std::fabs(q.right - p.left) < kTouch || (q.left < p.left - kTouch && q.right > p.left)) leftEnd = false;
            if (std::fabs(q.left - p.right) < kTouch || (q.right > p.right + kTouch && q.left < p.right)) rightEnd = false;
        }
        float w = p.right - p.left, h = p.top - p.bottom;
        float scale = ppu;
        if (w * h * scale * scale > float(maxPixels)) scale = std::sqrt(float(maxPixels) / (w * h));
        int pw = std::clamp(int(std::lround(w * scale)), 1, 8192), ph = std::clamp(int(std::lround(h * scale)), 1, 8192);
        int cell = int(std::floor(p.left + 0.5f)), row = int(std::floor(p.bottom + 0.5f));
        // One-cell pieces take one of three variants, never the same as the cell to their left.
        int seed = int(hashCell(cell, row) % 3);
        if (w < 1.05f && seed == int(hashCell(cell - 1, row) % 3)) seed = (seed + 1) % 3;
        if (w >= 1.05f) seed = int(hashCell(cell, row) % 997);
        p.sprite->sprite = worldPieceName(setting_.name, kind, pw, ph, seed, leftEnd, rightEnd);
    }
}

void GroundDresser::plant(const std::vector<Piece>& tops) {
    int planted = 0;
    auto place = [&](float x, float top, uint32_t h) {
        size_t k = (h >> 8) % setting_.decorations.size();
        DecoSize size = decoSize(setting_.decorations[k]);
        GameObject& deco = world_.create("World Decoration");
        auto& sr = deco.addComponent<SpriteRenderer>();
        sr.sprite = setting_.name + "/Deco/" + std::to_string(k);
        sr.size = {size.size, size.size};
        sr.flipX = (h >> 20) % 2 == 1;
        sr.sortingOrder = size.front && (h >> 16) % 3 == 0 ? 7 : 2;
        deco.transform().setPosition({x, top + size.size / 2 - 0.06f, 0});
        ++planted;
    };
    for (const Piece& p : tops) {
        uint32_t h = hashCell(int(std::floor(p.left * 4)), int(std::floor(p.top * 4)));
        if (p.right - p.left < 1.05f) { // a single cell: one in three gets one
            if (h % 3 == 0 && planted < kMaxDecorations) place((p.left + p.right) / 2, p.top, h);
            continue;
        }
        // Wide runs: one every 1.5 to 4 units.
        for (float x = p.left + 0.6f + float(h % 100) / 100.0f; x < p.right - 0.5f && planted < kMaxDecorations;) {
            h = h * 1664525u + 1013904223u;
            place(x, p.top, h);
            x += 1.5f + float((h >> 4) % 250) / 100.0f;
        }
    }
}

void GroundDresser::dress() {
    std::vector<Piece> tops = collect("GroundTop");
    rename(collect("Ground"), "Body", 12, 400000);
    rename(tops, "Top", 32, 200000);
    rename(collect("Platform"), "Platform", 32, 100000);
    // The see-through white cells of a map's front layer become the setting's drifting mist.
    rename(collect("White", "Front Tiles"), "Mist", 8, 60000);
    plant(tops);
}

} // namespace triada
