#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace triada {

// A level map as read from a Tiled JSON file (`.tmj`), checked but not yet built: pixel
// coordinates, tile ids and the custom properties exactly as the editor saved them.

// One custom property; `value` is a number, bool or string as its `type` says.
struct TiledProperty {
    std::string name;
    std::string type; // "string", "int", "float", "bool", "color", "file", "object", "class"
    nlohmann::json value;
};

// What the game draws for one tile of a tileset: an atlas sprite with an optional tint. A
// stretching tile (a plain fill such as earth) is drawn once over each rectangle of its kind
// rather than once per cell.
struct TiledTile {
    std::string sprite;
    Color color;
    bool stretch = false;
};

struct TiledTileset {
    std::string name;
    uint32_t firstGid = 1;
    uint32_t tileCount = 0;
    std::vector<std::optional<TiledTile>> tiles; // by local id; empty slots have no sprite set
};

struct TiledTileLayer {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> gids; // row by row from the top; 0 is an empty cell, flip bits kept
    bool solid = false;
    int sortingOrder = 0;
    std::string tag;         // of the collider objects of a solid layer
    std::string objectLayer; // engine layer of those objects
    double offsetX = 0, offsetY = 0;
};

struct TiledObject {
    int id = 0;
    std::string name;
    std::string type; // the template it names (Tiled 1.9 saves it as "class")
    std::string layer;
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;
    bool point = false;
    uint32_t gid = 0; // a tile object: x, y is its bottom-left corner
    std::vector<TiledProperty> properties;

    // "object 12 'Coin 3'" for error messages.
    std::string label() const;
};

struct TiledMap {
    std::string file;
    int width = 0, height = 0;         // in tiles
    int tileWidth = 0, tileHeight = 0; // in pixels
    double unitsPerTile = 0.5;         // world units one tile spans
    double originX = 0, originY = 0;   // the tile column and row at world (0, 0)
    std::vector<TiledTileset> tilesets;
    std::vector<TiledTileLayer> tileLayers; // in drawing order
    std::vector<TiledObject> objects;       // every object layer's objects, in file order

    static constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
    static constexpr uint32_t kFlagMask = kFlipH | kFlipV | kFlipD | 0x10000000u;

    // The tile drawn for a gid (flip bits ignored); nullptr when no tileset has it.
    const TiledTile* tile(uint32_t gid) const;
    // A point in map pixels as a world position (y up).
    Vec2 toWorld(double px, double py) const;
    // Where an object's template is placed: a rectangle's centre, a point, a tile's centre.
    Vec2 objectCentre(const TiledObject& o) const;
    Vec2 objectSize(const TiledObject& o) const; // in world units
};

} // namespace triada
