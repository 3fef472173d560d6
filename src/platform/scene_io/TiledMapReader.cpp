/*
 * Turns the text of a Tiled JSON map into a checked `TiledMap`, throwing a `SceneDataError` at the
 * first thing the game does not support. `readFile` loads the bytes and supplies a way to fetch
 * external tilesets; `parse` then drives one `MapReading` through header, map properties, tilesets
 * and layers. That order matters: tile layers are compared with the map's size, and tile ids in
 * layers and objects are looked up in the tilesets already stored in the map. The small typed
 * readers (`integer`, `number`, `text`, `flag`) check a value before converting it, so later steps
 * work with values known to be in range.
 */
#include "platform/scene_io/TiledMapReader.h"

#include "platform/core/JsonText.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace triada {

namespace {

using Json = nlohmann::json;

constexpr double kMaxCoordinate = 1e7; // pixels; far beyond any level
constexpr int kMaxTilePixels = 1024;

// The map being read, for error messages and the shared checks.
class MapReading {
public:
    // `files` is kept by reference, so the caller's function must outlive this object. `parse`
    // meets this by holding the reader as a local.
    MapReading(std::string file, const TiledMapReader::FileSource& files) : file_(std::move(file)), files_(files) {}

    // An empty `where` stands for the map as a whole and is left out together with its colon,
    // giving "file: message" rather than "file: where: message".
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        throw SceneDataError(file_ + ": " + (where.empty() ? "" : where + ": ") + message);
    }

    // The result refers into `j`, so it is valid only as long as that document is.
    const Json& member(const Json& j, const char* key, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) fail(where, std::string("missing \"") + key + "\"");
        return *it;
    }
    // The key is required, and both bounds are allowed values. The range is checked on the JSON
    // value first, so the cast to int cannot lose anything.
    int integer(const Json& j, const char* key, const std::string& where, int lo, int hi) const {
        const Json& v = member(j, key, where);
        if (!inRange(v, lo, hi))
            fail(where, std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                            std::to_string(hi) + ", got " + JsonText::summary(v));
        return static_cast<int>(v.get<int64_t>());
    }
    // A whole number within [lo, hi]; very large unsigned values never wrap into range.
    static bool inRange(const Json& v, int64_t lo, int64_t hi) {
        // The parser stores non-negative whole numbers as unsigned, so they are compared as
        // unsigned. Converted to int64_t first, 18446744073709551615 would become -1 and pass a
        // range such as [-10000, 10000]. A negative `hi` rejects every unsigned value, and a `lo`
        // of zero or less needs no check.
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            return hi >= 0 && u <= static_cast<uint64_t>(hi) && (lo <= 0 || u >= static_cast<uint64_t>(lo));
        }
        // Negative whole numbers arrive here. A value written with a fraction, even 3.0, is held
        // as a float and is refused.
        return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
    }
    // An absent key gives `fallback` unchecked. `limit` bounds the magnitude only, so negative
    // values pass and a caller that cannot take them must test for that itself, as `readObject`
    // does for sizes.
    double number(const Json& j, const char* key, const std::string& where, double fallback, double limit) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > limit)
            fail(where, std::string("\"") + key + "\" must be a number within ±" + std::to_string(limit) + ", got " +
                            it->dump());
        return it->get<double>();
    }
    // An absent key and an empty string give the same result, and callers read both as "not set".
    std::string text(const Json& j, const char* key, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return {};
        if (!it->is_string()) fail(where, std::string("\"") + key + "\" must be a string, got " + it->dump());
        return it->get<std::string>();
    }
    bool flag(const Json& j, const char* key, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
        return it->get<bool>();
    }

    std::vector<TiledProperty> properties(const Json& owner, const std::string& where) const;
    void readHeader(const Json& doc, TiledMap& map) const;
    void readMapProperties(const Json& doc, TiledMap& map) const;
    TiledTileset readTileset(const Json& ref, size_t index) const;
    void readLayers(const Json& layers, TiledMap& map, const std::string& parent, int depth) const;

    Json parseJson(std::string_view text, const std::string& what) const;

private:
    void readTiles(const Json& def, TiledTileset& ts, const std::string& where) const;
    void readTileLayer(const Json& def, TiledMap& map, const std::string& where) const;
    void readObjectLayer(const Json& def, TiledMap& map, const std::string& name, const std::string& where) const;
    TiledObject readObject(const Json& def, const TiledMap& map, const std::string& layer,
                           const std::string& where) const;
    std::string file_;
    const TiledMapReader::FileSource& files_;
    // Counts the layers of the whole map, groups included, across the recursive calls of
    // `readLayers`. It is mutable because the readers are const, and it is never reset, so one
    // `MapReading` serves one map.
    mutable size_t layerCount_ = 0;
};

// Accepts "#" followed by exactly six or eight hex digits, which is what `tiledColour` needs to
// cut the string into pairs.
bool isHexColour(const std::string& s) {
    return (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
           s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

// Tiled writes colours as "#AARRGGBB" (or "#RRGGBB" when opaque).
Color tiledColour(const std::string& s) {
    // Expects a string that `isHexColour` has accepted; `std::stoi` would throw on other text. In
    // the nine-character form alpha comes first: "#80FF0000" gives red 1, green 0, blue 0 and
    // alpha 128 / 255, about 0.5.
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    if (s.size() == 7) return {byte(1), byte(3), byte(5), 1.0f};
    return {byte(3), byte(5), byte(7), byte(1)};
}

// Reads an owner's custom properties and checks each value against its declared type, so callers
// can call `get` for that type without testing again. No "properties" key means an empty list.
// Which names are allowed is left to each caller.
std::vector<TiledProperty> MapReading::properties(const Json& owner, const std::string& where) const {
    std::vector<TiledProperty> out;
    auto it = owner.find("properties");
    if (it == owner.end()) return out;
    std::unordered_set<std::string> seen;
    if (!it->is_array()) fail(where, "\"properties\" must be an array of {\"name\", \"type\", \"value\"}");
    for (const Json& p : *it) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
            fail(where, "a property needs a \"name\" and a \"value\", got " + JsonText::summary(p));
        TiledProperty prop;
        prop.name = p["name"].get<std::string>();
        // A missing type counts as "string", while a type that is not a string becomes "?" and
        // ends in the unknown-type branch. That branch can therefore index `p["type"]` on a const
        // object, because the key is sure to exist there.
        prop.type = p.contains("type") ? (p["type"].is_string() ? p["type"].get<std::string>() : "?") : "string";
        prop.value = p["value"];
        std::string pwhere = where + ", property '" + prop.name + "'";
        const Json& v = prop.value;
        bool ok = false;
        if (prop.type == "string" || prop.type == "file") ok = v.is_string();
        else if (prop.type == "int") ok = inRange(v, INT32_MIN, INT32_MAX);
        else if (prop.type == "float") ok = v.is_number() && std::isfinite(v.get<double>());
        else if (prop.type == "bool") ok = v.is_boolean();
        else if (prop.type == "color") ok = v.is_string() && (v.get<std::string>().empty() || isHexColour(v.get<std::string>()));
        else if (prop.type == "object" || prop.type == "class")
            fail(pwhere, prop.type + " properties are not supported: name the object or value in a string property");
        else
            fail(pwhere, "unknown property type " + JsonText::summary(p["type"]));
        if (!ok) fail(pwhere, "value " + JsonText::summary(v) + " does not match its type " + prop.type);
        // `insert` reports false for a name already seen, so a duplicate is an error instead of
        // one value silently replacing the other.
        if (!seen.insert(prop.name).second) fail(pwhere, "set twice");
        out.push_back(std::move(prop));
    }
    return out;
}

// Must run before the layers are read, since it sets the width and height that each tile layer has
// to match.
void MapReading::readHeader(const Json& doc, TiledMap& map) const {
    if (!doc.is_object()) fail("", "a map is a JSON object");
    if (doc.contains("type") && doc["type"] != "map") fail("", "not a map: \"type\" is " + JsonText::summary(doc["type"]));
    // The format version is a number in files of Tiled before 1.6 and a string since.
    const Json& version = member(doc, "version", "");
    // Both spellings are brought to text: the number 1.2 becomes "1.2", and the string "1.10" is
    // used as it is. The test below accepts a plain "1" or anything starting with "1."; a version
    // of another JSON type becomes empty and fails.
    std::string v = version.is_string() ? version.get<std::string>() : version.is_number() ? version.dump() : "";
    if (v.rfind("1.", 0) != 0 && v != "1") fail("", "unsupported format version " + JsonText::summary(version));
    if (text(doc, "orientation", "") != "orthogonal") fail("", "only orthogonal maps are supported");
    if (flag(doc, "infinite", "")) fail("", "infinite maps are not supported: untick Map > Infinite in Tiled");
    map.width = integer(doc, "width", "", 1, TiledMapReader::kMaxSide);
    map.height = integer(doc, "height", "", 1, TiledMapReader::kMaxSide);
    // The cast makes the product a size_t, so it is not computed in int. The cell limit is
    // separate from the side limit: a map can pass on both sides and still have too many cells.
    if (static_cast<size_t>(map.width) * map.height > TiledMapReader::kMaxCells)
        fail("", "the map is too large: " + std::to_string(map.width) + " x " + std::to_string(map.height) + " tiles");
    map.tileWidth = integer(doc, "tilewidth", "", 1, kMaxTilePixels);
    map.tileHeight = integer(doc, "tileheight", "", 1, kMaxTilePixels);
}

// Properties that are not set leave the defaults of `TiledMap` in place. Only the value is tested
// for being a number, so both int and float properties are accepted.
void MapReading::readMapProperties(const Json& doc, TiledMap& map) const {
    for (const TiledProperty& p : properties(doc, "map")) {
        std::string where = "map, property '" + p.name + "'";
        if (!p.value.is_number()) fail(where, "expected a number");
        double v = p.value.get<double>();
        if (p.name == "unitsPerTile") {
            // The lower bound is exclusive and the upper inclusive: 0.001 is refused and 100 is
            // accepted. Zero and negative scales are ruled out as well.
            if (!(v > 0.001 && v <= 100)) fail(where, "must be above 0.001 and at most 100");
            map.unitsPerTile = v;
        } else if (p.name == "originX" || p.name == "originY") {
            if (std::fabs(v) > TiledMapReader::kMaxSide) fail(where, "must lie within the map's size");
            (p.name == "originX" ? map.originX : map.originY) = v;
        } else {
            fail(where, "unknown map property (known: unitsPerTile, originX, originY)");
        }
    }
}

// Used for the map and for external tilesets alike, with `what` naming the tileset, or empty for
// the map itself. The size is checked before parsing, which also covers text that did not come
// through `readFile`.
Json MapReading::parseJson(std::string_view text, const std::string& what) const {
    if (text.size() > TiledMapReader::kMaxFileBytes) fail(what, "the file is larger than 8 MB");
    try {
        return JsonText::parse(text);
    } catch (const Json::exception& e) { // a syntax error, or a number too large to hold
        fail(what, std::string("not valid JSON (") + e.what() + ")");
    } catch (const JsonText::TooDeep& e) {
        fail(what, std::string("not a map or tileset: ") + e.what());
    }
}

// An external tileset's path must stay inside the map's folder tree.
bool safeRelativePath(const std::string& p) {
    // Backslash and colon are refused so that Windows separators and drive prefixes cannot get
    // past the check on "/", and a null character because it could cut the path short where it is
    // opened.
    if (p.empty() || p.size() > 256 || p[0] == '/' || p.find('\\') != std::string::npos ||
        p.find(':') != std::string::npos || p.find('\0') != std::string::npos)
        return false;
    // Each part between slashes is checked by itself: "tiles/../a.tsj" splits into "tiles", ".."
    // and "a.tsj" and fails at the second, while a name such as "a..b.tsj" passes.
    std::stringstream parts(p);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// A tileset is either written inside the map or named by "source". The first id is taken from the
// map's entry in both cases, and only the tile definitions come from the external file. `index`
// counts from 0 and is shown from 1.
TiledTileset MapReading::readTileset(const Json& ref, size_t index) const {
    std::string where = "tileset " + std::to_string(index + 1);
    if (!ref.is_object()) fail(where, "a tileset is a JSON object");
    TiledTileset ts;
    // The upper limit keeps the top four bits clear, because gids use those bits as flags
    // (`kFlagMask`).
    ts.firstGid = static_cast<uint32_t>(integer(ref, "firstgid", where, 1, 0x0fffffff));
    if (ref.contains("source")) {
        std::string source = text(ref, "source", where);
        where += " '" + source + "'";
        // The path is checked before the file source sees it, so a refused path is never opened.
        if (!safeRelativePath(source))
            fail(where, "a tileset must be named by a path inside the map's folder (no '..', no absolute path)");
        // A caller may pass an empty function when it has no external files; a map that names one
        // then fails with the same message as a file that could not be read.
        std::optional<std::string> body = files_ ? files_(source) : std::nullopt;
        if (!body) fail(where, "cannot open the tileset file");
        Json def = parseJson(*body, where);
        if (!def.is_object() || (def.contains("type") && def["type"] != "tileset"))
            fail(where, "not a tileset file (.tsj)");
        readTiles(def, ts, where);
    } else {
        readTiles(ref, ts, where);
    }
    return ts;
}

// Expects `firstGid` to be set by the caller and fills in the rest. Once the tileset has a name,
// errors use it in place of the position or path.
void MapReading::readTiles(const Json& def, TiledTileset& ts, const std::string& baseWhere) const {
    ts.name = text(def, "name", baseWhere);
    std::string where = ts.name.empty() ? baseWhere : "tileset '" + ts.name + "'";
    ts.tileCount = static_cast<uint32_t>(integer(def, "tilecount", where, 0, TiledMapReader::kMaxTiles));
    // There is one slot per tile, indexed by local id. Tiles the file does not describe stay
    // empty, so a gid that points at one can be told apart from a drawable tile.
    ts.tiles.assign(ts.tileCount, std::nullopt);
    auto it = def.find("tiles");
    if (it == def.end()) return;
    if (!it->is_array()) fail(where, "\"tiles\" must be an array");
    for (const Json& t : *it) {
        if (!t.is_object()) fail(where, "a tile is a JSON object");
        // The highest local id is the count minus one, which keeps the write to `ts.tiles[id]`
        // within the vector. With a count of 0 the range is empty and any tile entry fails.
        int id = integer(t, "id", where, 0, static_cast<int>(ts.tileCount) - 1);
        std::string twhere = where + ", tile " + std::to_string(id);
        TiledTile tile;
        // Name and type must both match, so a "sprite" saved as a file property, for example, is
        // reported as unknown instead of being converted.
        for (const TiledProperty& p : properties(t, twhere)) {
            if (p.name == "sprite" && p.type == "string") tile.sprite = p.value.get<std::string>();
            else if (p.name == "color" && p.type == "color" && !p.value.get<std::string>().empty())
                tile.color = tiledColour(p.value.get<std::string>());
            else if (p.name == "stretch" && p.type == "bool") tile.stretch = p.value.get<bool>();
            else fail(twhere + ", property '" + p.name + "'", "unknown tile property (known: sprite string, color, stretch bool)");
        }
        if (tile.sprite.empty()) fail(twhere, "a tile needs a \"sprite\" string property naming what the game draws");
        ts.tiles[id] = tile;
    }
}

// Walks the layers depth first and flattens groups: their tile layers and objects go into the same
// lists of `map`, in the order they are met. `depth` is 0 for the map's own list and grows by one
// for each group, which bounds the recursion.
void MapReading::readLayers(const Json& layers, TiledMap& map, const std::string& parent, int depth) const {
    if (!layers.is_array()) fail(parent, "\"layers\" must be an array");
    if (depth > TiledMapReader::kMaxGroupDepth) fail(parent, "groups nest too deep");
    for (const Json& def : layers) {
        // The count is raised before the test, so exactly `kMaxLayers` layers are accepted. A
        // group counts as a layer along with those inside it.
        if (++layerCount_ > TiledMapReader::kMaxLayers) fail(parent, "more than 64 layers");
        if (!def.is_object()) fail(parent, "a layer is a JSON object");
        std::string name = text(def, "name", parent);
        std::string where = "layer '" + name + "'";
        std::string type = text(def, "type", where);
        if (type == "tilelayer") readTileLayer(def, map, where);
        else if (type == "objectgroup") readObjectLayer(def, map, name, where);
        else if (type == "group") readLayers(member(def, "layers", where), map, where, depth + 1);
        else if (type == "imagelayer") fail(where, "image layers are not supported: use a tile layer");
        else fail(where, "unknown layer type \"" + type + "\"");
    }
}

// Needs the map's size and tilesets to be in place. The layer is appended only at the end, once
// all its cells and properties have passed.
void MapReading::readTileLayer(const Json& def, TiledMap& map, const std::string& where) const {
    TiledTileLayer layer;
    layer.name = text(def, "name", where);
    if (def.contains("chunks")) fail(where, "infinite maps are not supported");
    std::string encoding = text(def, "encoding", where);
    if (!encoding.empty() && encoding != "csv")
        fail(where, "tile data must be saved as CSV (Map > Map Properties > Tile Layer Format)");
    if (!text(def, "compression", where).empty()) fail(where, "compressed tile data is not supported");
    // With the lower and upper bound equal, `integer` demands exactly the map's own size.
    layer.width = integer(def, "width", where, map.width, map.width);
    layer.height = integer(def, "height", where, map.height, map.height);
    layer.offsetX = number(def, "offsetx", where, 0, kMaxCoordinate);
    layer.offsetY = number(def, "offsety", where, 0, kMaxCoordinate);
    const Json& data = member(def, "data", where);
    if (!data.is_array() || data.size() != static_cast<size_t>(layer.width) * layer.height)
        fail(where, "\"data\" must hold width x height = " + std::to_string(layer.width * layer.height) + " tile ids");
    layer.gids.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const Json& g = data[i];
        // Only unsigned values up to 32 bits pass, so negative and fractional ids are refused and
        // the cast below keeps every bit.
        if (!g.is_number_unsigned() || g.get<uint64_t>() > 0xffffffffu) fail(where, "bad tile id " + JsonText::summary(g));
        uint32_t gid = static_cast<uint32_t>(g.get<uint64_t>());
        // The position follows from row order: in a layer 10 wide, index 25 is cell (5, 2),
        // counted from 0 at the top left.
        std::string cell = where + ", cell (" + std::to_string(i % layer.width) + ", " + std::to_string(i / layer.width) + ")";
        // Only the horizontal flip bit may be set, and it stays in the stored gid: 0x80000005 is
        // tile 5 mirrored and is kept as that number.
        if (gid & (TiledMap::kFlipV | TiledMap::kFlipD | 0x10000000u))
            fail(cell, "tiles flipped upside down or turned are not drawn by the game; flip horizontally only");
        // A gid of 0 is an empty cell and needs no tile. The message leaves out the flag bits, so
        // it shows the plain id.
        if (gid && !map.tile(gid)) fail(cell, "unknown tile " + std::to_string(gid & ~TiledMap::kFlagMask));
        layer.gids.push_back(gid);
    }
    layer.sortingOrder = -5;
    // Records that an order was given, since the value alone cannot tell: a solid layer with an
    // explicit -5 must keep it and not be moved to 0. The choice waits until after the loop
    // because "solid" may come after "sortingOrder".
    bool orderSet = false;
    for (const TiledProperty& p : properties(def, where)) {
        std::string pwhere = where + ", property '" + p.name + "'";
        if (p.name == "solid" && p.type == "bool") layer.solid = p.value.get<bool>();
        else if (p.name == "sortingOrder" && p.type == "int") {
            if (!inRange(p.value, -10000, 10000)) fail(pwhere, "must lie within ±10000");
            layer.sortingOrder = static_cast<int>(p.value.get<int64_t>());
            orderSet = true;
        } else if (p.name == "tag" && p.type == "string") layer.tag = p.value.get<std::string>();
        else if (p.name == "objectLayer" && p.type == "string") layer.objectLayer = p.value.get<std::string>();
        else fail(pwhere, "unknown tile layer property (known: solid bool, sortingOrder int, tag, objectLayer)");
    }
    // Ground and platforms draw at the hero's back; decoration further back unless ordered.
    if (layer.solid && !orderSet) layer.sortingOrder = 0;
    // These defaults apply to solid layers only; a layer that is not solid keeps its tag and
    // object layer as given, or empty.
    if (layer.solid && layer.tag.empty()) layer.tag = "Ground";
    if (layer.solid && layer.objectLayer.empty()) layer.objectLayer = "Ground";
    map.tileLayers.push_back(std::move(layer));
}

// Appends the layer's objects to the map's single list. Each one keeps the layer's name, since the
// list itself no longer shows where a layer begins.
void MapReading::readObjectLayer(const Json& def, TiledMap& map, const std::string& name,
                                 const std::string& where) const {
    const Json& objects = member(def, "objects", where);
    if (!objects.is_array()) fail(where, "\"objects\" must be an array");
    // The call also checks the form of the list, so a malformed property is reported as such
    // before this rule applies.
    if (!properties(def, where).empty()) fail(where, "object layers take no properties");
    double ox = number(def, "offsetx", where, 0, kMaxCoordinate), oy = number(def, "offsety", where, 0, kMaxCoordinate);
    for (const Json& o : objects) {
        // The limit covers the whole map, because `map.objects` is shared by all object layers. It
        // is tested before reading, so the list never grows beyond it.
        if (map.objects.size() >= TiledMapReader::kMaxObjects) fail(where, "more than 20000 objects");
        TiledObject obj = readObject(o, map, name, where);
        // Adding the layer's offset puts the stored position in map pixels, so later users of the
        // object need not know its layer's offset.
        obj.x += ox;
        obj.y += oy;
        map.objects.push_back(std::move(obj));
    }
}

TiledObject MapReading::readObject(const Json& def, const TiledMap& map, const std::string& layer,
                                   const std::string& layerWhere) const {
    if (!def.is_object()) fail(layerWhere, "an object is a JSON object");
    TiledObject o;
    o.layer = layer;
    // Id and name are read first because `label` builds the error prefix for everything after them
    // from these two fields.
    o.id = integer(def, "id", layerWhere, 0, 0x7fffffff);
    o.name = text(def, "name", layerWhere);
    std::string where = layerWhere + ", " + o.label();
    // The object's kind is "type" in Tiled 1.8 and 1.10+, "class" in 1.9.
    std::string type = text(def, "type", where), cls = text(def, "class", where);
    // Either key may be absent, and both may be present if they agree. A conflict is an error, as
    // choosing one could place the wrong template. An object with neither keeps an empty type.
    if (!type.empty() && !cls.empty() && type != cls)
        fail(where, "\"type\" '" + type + "' and \"class\" '" + cls + "' disagree");
    o.type = type.empty() ? cls : type;
    o.x = number(def, "x", where, 0, kMaxCoordinate);
    o.y = number(def, "y", where, 0, kMaxCoordinate);
    o.width = number(def, "width", where, 0, kMaxCoordinate);
    o.height = number(def, "height", where, 0, kMaxCoordinate);
    o.rotation = number(def, "rotation", where, 0, 360);
    // `number` limits only the magnitude, so a negative size gets this far. Zero is allowed, and
    // is also what a missing width or height gives.
    if (o.width < 0 || o.height < 0) fail(where, "negative size");
    o.point = flag(def, "point", where);
    for (const char* shape : {"polygon", "polyline", "text"})
        if (def.contains(shape)) fail(where, std::string(shape) + " objects are not supported: use a rectangle or point");
    if (def.contains("template")) fail(where, "Tiled object templates (.tx) are not supported: set the type");
    // The tile must exist in a tileset read earlier. The lookup ignores flip bits, and the gid is
    // stored with them. An object without this key keeps gid 0, meaning it is not a tile object.
    if (def.contains("gid")) {
        const Json& g = def["gid"];
        if (!g.is_number_unsigned() || g.get<uint64_t>() > 0xffffffffu || !map.tile(static_cast<uint32_t>(g.get<uint64_t>())))
            fail(where, "unknown tile " + JsonText::summary(g));
        o.gid = static_cast<uint32_t>(g.get<uint64_t>());
    }
    o.properties = properties(def, where);
    return o;
}

} // namespace

// `text` needs to live only for the duration of the call, since the map holds copies. `file` is
// used in error messages and stored in the map, but is not opened here.
TiledMap TiledMapReader::parse(std::string_view text, const std::string& file, const FileSource& tilesets) {
    MapReading r(file, tilesets);
    TiledMap map;
    map.file = file;
    Json doc = r.parseJson(text, "");
    r.readHeader(doc, map);
    r.readMapProperties(doc, map);
    if (doc.contains("tilesets")) {
        const Json& sets = doc["tilesets"];
        if (!sets.is_array() || sets.size() > 16) r.fail("", "\"tilesets\" must be an array of at most 16");
        for (size_t i = 0; i < sets.size(); ++i) map.tilesets.push_back(r.readTileset(sets[i], i));
        // Sorted by first id, two tilesets can overlap only if some neighbours do, so comparing
        // each with the next is enough. A set starting at 1 with 20 tiles covers 1 to 20: the next
        // may start at 21 (1 + 20 > 21 is false) but not at 20.
        std::sort(map.tilesets.begin(), map.tilesets.end(),
                  [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
        for (size_t i = 0; i + 1 < map.tilesets.size(); ++i)
            if (map.tilesets[i].firstGid + map.tilesets[i].tileCount > map.tilesets[i + 1].firstGid)
                r.fail("tileset '" + map.tilesets[i + 1].name + "'", "its tile ids overlap the tileset before it");
    }
    // "layers" is required while "tilesets" is optional; without tilesets, a layer can hold only
    // empty cells. This comes last because gids are checked against the stored tilesets.
    r.readLayers(r.member(doc, "layers", ""), map, "", 0);
    return map;
}

TiledMap TiledMapReader::readFile(const std::string& path) {
    namespace fs = std::filesystem;
    // Returns nothing for a missing, oversized or unreadable file, leaving the error to the
    // caller, who knows whether it was the map or a tileset.
    auto slurp = [](const fs::path& p) -> std::optional<std::string> {
        std::error_code ec;
        // The error_code overloads do not throw. If the size cannot be read, `file_size` returns
        // the largest possible value, which the limit then rejects.
        if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > kMaxFileBytes) return std::nullopt;
        std::ifstream in(p, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::optional<std::string> text = slurp(path);
    if (!text) throw SceneDataError(path + ": cannot open the map (or it is larger than 8 MB)");
    fs::path folder = fs::path(path).parent_path();
    // External tilesets are looked up relative to the map's own folder. The lambda refers to
    // locals of this function, which is sound because `parse` uses it only during the call and the
    // returned map does not hold it.
    return parse(*text, path, [&](const std::string& rel) { return slurp(folder / rel); });
}

} // namespace triada
