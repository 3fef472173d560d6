// triada-tileset OUT_DIR: writes each chapter's tileset for the level editor, <Chapter>.tsj (the
// tiles and what the game draws for each) and <Chapter>.png (those tiles painted by the game's
// own procedural art), so Tiled shows the level as the game draws it.

#include "Picture.h"

#include "platform/render/art/ArtCanvas.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using triada::Color;
using triada::rgb;

constexpr int kTilePixels = 32;

struct TileKind {
    const char* sprite;
    bool stretch;  // drawn once over a merged rectangle (plain fills)
    float shade;   // the chapter's tint darkened for back layers (1 keeps it)
    float alpha;
    bool tinted;   // takes the chapter's tint
};

// The same six kinds in every chapter, in tile id order: ground surface, earth, platform,
// back wall earth and surface (decoration behind), mist (decoration in front).
const TileKind kKinds[] = {
    {"GroundTop", false, 1.0f, 1.0f, true}, {"Ground", true, 1.0f, 1.0f, true},
    {"Platform", false, 1.0f, 1.0f, true},  {"Ground", true, 0.55f, 1.0f, true},
    {"GroundTop", false, 0.6f, 1.0f, true}, {"White", true, 1.0f, 0.35f, false},
};

struct ChapterLook {
    const char* name;
    Color tint;
};
const ChapterLook kChapters[] = {
    {"Art", rgb(0xffffff)},
    {"Kira", rgb(0xc6d6ff)},
    {"Fill", rgb(0xe6cdfa)},
};

Color tileColour(const TileKind& k, const ChapterLook& ch) {
    Color c = k.tinted ? ch.tint : Color{1, 1, 1, 1};
    return {c.r * k.shade, c.g * k.shade, c.b * k.shade, k.alpha};
}

// Tiled's colour text, "#AARRGGBB".
std::string tiledColour(Color c) {
    auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    char s[10];
    std::snprintf(s, sizeof s, "#%02x%02x%02x%02x", b(c.a), b(c.r), b(c.g), b(c.b));
    return s;
}

bool writeChapter(const ChapterLook& ch, const std::string& dir) {
    const int count = static_cast<int>(std::size(kKinds));
    triada::Picture sheet(count * kTilePixels, kTilePixels, Color{0, 0, 0, 0});
    nlohmann::json tiles = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const TileKind& k = kKinds[i];
        const triada::ArtCanvas* art = triada::paintedSprite(k.sprite);
        if (!art) {
            std::fprintf(stderr, "triada-tileset: the game paints no sprite '%s'\n", k.sprite);
            return false;
        }
        Color c = tileColour(k, ch);
        sheet.draw(*art, static_cast<float>(i * kTilePixels), 0, kTilePixels, kTilePixels, c);
        nlohmann::json props = nlohmann::json::array();
        props.push_back({{"name", "sprite"}, {"type", "string"}, {"value", k.sprite}});
        if (c != Color{1, 1, 1, 1}) props.push_back({{"name", "color"}, {"type", "color"}, {"value", tiledColour(c)}});
        if (k.stretch) props.push_back({{"name", "stretch"}, {"type", "bool"}, {"value", true}});
        tiles.push_back({{"id", i}, {"properties", props}});
    }
    std::string base = dir + "/" + ch.name;
    if (!sheet.savePng(base + ".png")) return false;
    nlohmann::json tsj = {{"type", "tileset"},           {"version", "1.8"},
                          {"tiledversion", "1.8.2"},     {"name", ch.name},
                          {"tilewidth", kTilePixels},    {"tileheight", kTilePixels},
                          {"tilecount", count},          {"columns", count},
                          {"margin", 0},                 {"spacing", 0},
                          {"image", std::string(ch.name) + ".png"},
                          {"imagewidth", count * kTilePixels}, {"imageheight", kTilePixels},
                          {"tiles", tiles}};
    std::ofstream out(base + ".tsj");
    out << tsj.dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "triada-tileset: cannot write %s.tsj\n", base.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: triada-tileset OUT_DIR   (writes Art, Kira and Fill .tsj and .png)\n");
        return 2;
    }
    for (const ChapterLook& ch : kChapters)
        if (!writeChapter(ch, argv[1])) return 1;
    return 0;
}
