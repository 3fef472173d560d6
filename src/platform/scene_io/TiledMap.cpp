/*
 * Looks up tiles by gid and converts Tiled's pixel coordinates, where y grows downwards, into
 * world units, where y grows upwards.
 */
#include "platform/scene_io/TiledMap.h"

#include <cmath>

namespace triada {

std::string TiledObject::label() const {
    std::string s = "object " + std::to_string(id);
    if (!name.empty()) s += " '" + name + "'";
    return s;
}

const TiledTile* TiledMap::tile(uint32_t gid) const {
    uint32_t id = gid & ~kFlagMask;
    if (id == 0) return nullptr;
    // Walking backwards finds the owning tileset only because the list is sorted by ascending
    // firstGid.
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it) {
        if (id < it->firstGid) continue;
        uint32_t local = id - it->firstGid;
        if (local >= it->tiles.size() || !it->tiles[local]) return nullptr;
        return &*it->tiles[local];
    }
    return nullptr;
}

Vec2 TiledMap::toWorld(double px, double py) const {
    // With 32-pixel tiles, originX 2, originY 10 and 0.5 units per tile, pixel (96, 64) is tile
    // offset (1, 8) and world (0.5, 4).
    double tx = px / tileWidth - originX, ty = originY - py / tileHeight;
    return {static_cast<float>(tx * unitsPerTile), static_cast<float>(ty * unitsPerTile)};
}

Vec2 TiledMap::objectCentre(const TiledObject& o) const {
    // Tiled turns an object about its top-left corner (a tile object's bottom-left).
    double cx = o.width / 2, cy = o.gid ? -o.height / 2 : o.height / 2;
    double a = o.rotation * M_PI / 180.0;
    double rx = cx * std::cos(a) - cy * std::sin(a), ry = cx * std::sin(a) + cy * std::cos(a);
    return toWorld(o.x + rx, o.y + ry);
}

Vec2 TiledMap::objectSize(const TiledObject& o) const {
    return {static_cast<float>(o.width / tileWidth * unitsPerTile),
            static_cast<float>(o.height / tileHeight * unitsPerTile)};
}

} // namespace triada
