// triada-overview MAP.tmj OUT.png [--scale PIXELS_PER_UNIT] [--assets DIR] [--routes ROUTES.json]:
// draws a whole level map to one picture with the game's sprites, and marks every object by its
// type: the hero start, checkpoints, the exit, death zones, pickups and whatever templates the map
// places. With --routes (levels/routes.json), the level's main path is drawn over it in green and
// its secrets are framed in magenta.

#include "Picture.h"

#include "platform/core/Errors.h"
#include "platform/render/art/ArtCanvas.h"
#include "platform/scene_io/TiledMapReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using triada::Color;
using triada::rgb;

// How objects of one type are marked. `type` is compared whole and case-sensitively with the
// object's type in the map.
struct Mark {
    const char* type;
    Color colour;
    bool filled; // areas (death zones) are shaded, the rest outlined
};
const Mark kMarks[] = {
    {"HeroStart", rgb(0x16a34a), false}, {"Exit", rgb(0x2563eb), false},     {"Exit1", rgb(0x2563eb), false},
    {"Exit3", rgb(0x2563eb), false},     {"Checkpoint", rgb(0x0891b2), false}, {"DeathZone", rgb(0xdc2626, 0.35f), true},
    {"Coin", rgb(0xca8a04), false},      {"Diamond", rgb(0xc026d3), false},    {"Ticket", rgb(0xc026d3), false},
};
const Mark kOther{"", rgb(0xea580c), false};

// The first match wins, and a type not in the table gets kOther, so every object is marked. The
// reference points into constants and stays valid after the call.
const Mark& markOf(const std::string& type) {
    for (const Mark& m : kMarks)
        if (type == m.type) return m;
    return kOther;
}

// The sprite a template shows at its root, with its size in world units; none without one.
struct TemplateLook {
    std::string sprite;
    float w = 1, h = 1;
    Color colour;
};
// Looks for <type>.json under the templates directory. The first SpriteRenderer component with a
// "sprite" entry decides, and later ones are not read. An object type without such a file is
// normal and gives nullopt, which leaves the caller with the plain mark.
std::optional<TemplateLook> templateLook(const std::filesystem::path& assets, const std::string& type) {
    std::ifstream in(assets / "templates" / (type + ".json"));
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // ends in nullopt on the next line.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) return std::nullopt;
    for (const auto& c : doc["components"]) {
        if (!c.is_object() || c.value("type", "") != "SpriteRenderer" || !c.contains("sprite")) continue;
        TemplateLook look;
        look.sprite = c["sprite"].is_string() ? c["sprite"].get<std::string>() : "";
        // Without a two-element size the look keeps its default of 1 by 1 world units.
        if (c.contains("size") && c["size"].is_array() && c["size"].size() == 2 && c["size"][0].is_number())
            look = {look.sprite, c["size"][0].get<float>(), c["size"][1].get<float>(), {}};
        return look;
    }
    return std::nullopt;
}

int usage() {
    std::fprintf(stderr,
                 "usage: triada-overview MAP.tmj OUT.png [--scale PIXELS_PER_UNIT] [--assets DIR] [--routes FILE]\n");
    // Returned through main as the exit status; 1 is kept for failures of the work itself.
    return 2;
}

const Color kPath = rgb(0x16a34a), kSecret = rgb(0xdb2777);

// The level's main path and secrets from the routes file, in world units; false when the file
// has no entry for the level.
bool drawRoute(triada::Picture& pic, const triada::TiledMap& map, float s, float perUnit, const std::string& file,
               const std::string& level) {
    // A file that cannot be opened parses to a discarded value, so it returns false just as a
    // missing level does.
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].contains(level)) return false;
    const nlohmann::json& route = doc["levels"][level];
    // World units become tiles, then map pixels, then picture pixels. With one unit per tile,
    // originX 2, 32-pixel tiles and s 0.5, world x 3 is tile 5 and lands at pixel 80.
    auto px = [&](double x) { return static_cast<float>((x / map.unitsPerTile + map.originX) * map.tileWidth * s); };
    // World y grows upward and picture y downward, hence the subtraction: with originY 10 and the
    // same scale, world y 4 is 6 tiles down, at pixel 96.
    auto py = [&](double y) { return static_cast<float>((map.originY - y / map.unitsPerTile) * map.tileHeight * s); };
    // The default scale of 16 gives 3.2 pixels; scales below 10 are held at 2 so the path stays
    // visible.
    const float thick = std::max(2.0f, perUnit / 5);
    // A negative lastX means that no stretch has been drawn yet, so the first one gets no hop
    // leading to it.
    float lastX = -1, lastY = -1;
    for (const auto& seg : route.value("path", nlohmann::json::array())) {
        // A stretch is [start x, end x, y]. Its line is centred 0.6 units above the given y.
        const float x0 = px(seg[0].get<double>()), x1 = px(seg[1].get<double>()), y = py(seg[2].get<double>() + 0.6);
        pic.fill(x0, y - thick / 2, x1 - x0, thick, kPath);
        if (lastX >= 0) // a dotted hop from the end of the last stretch to this one
            for (int k = 1; k < 8; ++k) {
                // Seven squares at 1/8 to 7/8 of the way; the ends are left out because the
                // stretches already reach them. From 80 to 160 their centres fall at 90, 100 and
                // so on to 150.
                float t = k / 8.0f;
                pic.fill(lastX + (x0 - lastX) * t - thick / 2, lastY + (y - lastY) * t - thick / 2, thick, thick, kPath);
            }
        lastX = x1, lastY = y;
    }
    for (const auto& r : route.value("secrets", nlohmann::json::array())) {
        // A secret is [left, bottom, right, top] in world units. The top has the smaller picture
        // y, so it becomes y0 and the height y1 - y0 comes out positive.
        const float x0 = px(r[0].get<double>()), y1 = py(r[1].get<double>()), x1 = px(r[2].get<double>()),
                    y0 = py(r[3].get<double>());
        // The tint goes down first so that the frame is drawn over it at full strength.
        pic.fill(x0, y0, x1 - x0, y1 - y0, rgb(0xdb2777, 0.25f));
        pic.outline(x0, y0, x1 - x0, y1 - y0, thick, kSecret);
    }
    return true;
}

} // namespace

// Paints back to front: tile layers in map order, then objects, then the route. The picture is
// saved only at the end, so an earlier failure writes no file. Exit status is 2 for bad usage and
// 1 when reading, the route or saving fails.
int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string mapPath = argv[1], out = argv[2];
    float perUnit = 16;
    // Two levels above the map file: "assets/levels/Art.tmj" gives "assets". --assets replaces it.
    std::filesystem::path assets = std::filesystem::path(mapPath).parent_path().parent_path();
    std::string routes;
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--scale") perUnit = std::strtof(argv[i + 1], nullptr);
        else if (flag == "--assets") assets = argv[i + 1];
        else if (flag == "--routes") routes = argv[i + 1];
        else return usage();
    }
    // Written as a negated range so that NaN, which strtof accepts, is refused too. Text that is
    // no number reads as 0 and fails here as well.
    if (!(perUnit >= 1 && perUnit <= 256)) return usage();

    triada::TiledMap map;
    try {
        map = triada::TiledMapReader::readFile(mapPath);
    } catch (const triada::SceneDataError& e) {
        std::fprintf(stderr, "triada-overview: %s\n", e.what());
        return 1;
    }
    // Map pixels to picture pixels; very long maps draw smaller rather than too large.
    float s = perUnit * static_cast<float>(map.unitsPerTile) / map.tileWidth;
    // Each cap can only lower s, and both axes share it, so proportions hold. A map 2000 tiles of
    // 32 pixels wide is 64000 map pixels; s drops to at most 0.256 and the picture is 16384 wide.
    s = std::min(s, 16384.0f / (map.width * map.tileWidth));
    s = std::min(s, 8192.0f / (map.height * map.tileHeight));
    const float tw = map.tileWidth * s, th = map.tileHeight * s;
    // The cast cuts fractions off, so a very flat or narrow map could come to 0 pixels without the
    // lower bound of 1.
    triada::Picture pic(std::max(1, static_cast<int>(map.width * tw)), std::max(1, static_cast<int>(map.height * th)),
                        rgb(0xcfe8f7));

    for (const triada::TiledTileLayer& layer : map.tileLayers)
        for (size_t i = 0; i < layer.gids.size(); ++i) {
            const triada::TiledTile* tile = map.tile(layer.gids[i]);
            const triada::ArtCanvas* art = tile ? triada::paintedSprite(tile->sprite) : nullptr;
            // Skips cells that have no tile as well as tiles whose sprite the game does not paint.
            if (!art) continue;
            // Cells are stored row by row: in a layer 100 wide, index 205 is column 5 of row 2.
            float x = (i % layer.width) * tw + static_cast<float>(layer.offsetX) * s;
            float y = (i / layer.width) * th + static_cast<float>(layer.offsetY) * s;
            pic.draw(*art, x, y, tw, th, tile->color, layer.gids[i] & triada::TiledMap::kFlipH);
        }

    const float line = std::max(1.0f, perUnit / 12);
    for (const triada::TiledObject& o : map.objects) {
        const Mark& mark = markOf(o.type);
        // Tiled places an object with a gid by its bottom edge and others by their top edge, so
        // the height is taken off to get the top.
        float x = static_cast<float>(o.x) * s, y = static_cast<float>(o.y - (o.gid ? o.height : 0)) * s;
        float w = static_cast<float>(o.width) * s, h = static_cast<float>(o.height) * s;
        float cx = x + w / 2, cy = y + h / 2;
        if (auto look = templateLook(assets, o.type)) {
            if (const triada::ArtCanvas* art = triada::paintedSprite(look->sprite)) {
                float sw = look->w * perUnit, sh = look->h * perUnit;
                pic.draw(*art, cx - sw / 2, cy - sh / 2, sw, sh, Color{});
                // An object without an area takes the sprite's box, so the outline below fits what
                // was drawn. The centre was computed before this and stays put.
                if (w <= 0 || h <= 0) w = sw, h = sh, x = cx - sw / 2, y = cy - sh / 2;
            }
        }
        // Still no area means no sprite was drawn either; a square of 0.8 units, 12.8 pixels at
        // scale 16, marks the spot.
        if (w <= 0 || h <= 0) w = h = perUnit * 0.8f, x = cx - w / 2, y = cy - h / 2;
        if (mark.filled) pic.fill(x, y, w, h, mark.colour);
        // Alpha is forced to 1, giving a shaded death zone a solid border.
        pic.outline(x, y, w, h, line, Color{mark.colour.r, mark.colour.g, mark.colour.b, 1});
    }
    // The file name without its extension is the key in the routes file: "levels/Art.tmj" looks up
    // "Art".
    const std::string level = std::filesystem::path(mapPath).stem().string();
    if (!routes.empty() && !drawRoute(pic, map, s, perUnit, routes, level)) {
        std::fprintf(stderr, "triada-overview: %s: no route for level '%s'\n", routes.c_str(), level.c_str());
        return 1;
    }
    return pic.savePng(out) ? 0 : 1;
}
