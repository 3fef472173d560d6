/*
 * Turns a parsed Tiled map into game objects in three passes: tile layers, then placed objects,
 * then the references that had to wait until both existed. Tile layers go through a local
 * ObjectFileLoader as generated component JSON, while placed objects are instantiated from
 * templates and then adjusted field by field. Both kinds land in built_, which findObject searches
 * before it asks the rest of the scene. Field codecs report errors and defer work through Scope,
 * which adds the map position to each message.
 */
#include "platform/scene_io/MapSceneBuilder.h"

#include "platform/core/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/ObjectFileLoader.h"
#include "platform/scene_io/TemplateLibrary.h"
#include "platform/scene_io/TileMerger.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace triada {

namespace {

constexpr const char* kHeroStart = "HeroStart";

// Template names become file names: letters, digits, spaces and a few marks, nothing that
// could climb out of the templates folder.
bool safeTemplateName(const std::string& n) {
    // The name is joined to the templates folder and looked up on disk, so dots and slashes are
    // refused. The limit of 64 counts bytes, not characters, and bytes from 0x80 up let UTF-8
    // letters through.
    if (n.empty() || n.size() > 64 || n == "." || n == "..") return false;
    for (unsigned char c : n)
        if (!(std::isalnum(c) || c == ' ' || c == '_' || c == '-' || c == '(' || c == ')' || c >= 0x80)) return false;
    return true;
}

Json colourJson(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// "x, y" or "x, y, z" in a string property, for a vector field.
std::optional<Json> vectorFromText(const std::string& s) {
    // For "1, 2.5" strtod reads 1, the comma is skipped, and strtod passes over the blank itself
    // to read 2.5. The comma is optional, so "1 2.5" gives the same array. Text that isn't a
    // finite number, or a count other than two or three, gives nullopt, and so does an empty
    // string.
    Json out = Json::array();
    const char* p = s.c_str();
    while (*p) {
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        p = end;
        while (*p == ' ') ++p;
        if (*p == ',') ++p;
    }
    if (out.size() < 2 || out.size() > 3) return std::nullopt;
    return out;
}

// A component that doesn't report its own type is looked up in the registry by its C++ type. The
// result can be null, so callers check it before use.
const TypeInfo* typeOf(Engine& engine, const Component& c) {
    return c.type() ? c.type() : engine.types().find(std::type_index(typeid(c)));
}

} // namespace

// What a field codec sees while it loads a value for this map: where to report, how to postpone
// work, and how to find objects and templates.
class MapSceneBuilder::Scope : public LoadScope {
public:
    Scope(MapSceneBuilder& b, std::string where) : b_(b), where_(std::move(where)) {}
    [[noreturn]] void fail(const std::string& message) const override { b_.fail(where_, message); }
    // The place is copied along with the work, because this Scope is a short-lived local and is
    // gone when the work runs.
    void defer(std::function<void(LoadScope&)> resolve) override { b_.pending_.push_back({where_, std::move(resolve)}); }
    GameObject* findObject(const std::string& path) const override { return b_.findObject(path); }
    Template findTemplate(const std::string& name) const override {
        // The library's own error is wrapped so that the message also names the map object and
        // property that asked for the template.
        std::string error;
        try {
            return b_.templates_.get(name);
        } catch (const SceneDataError& e) {
            error = e.what();
        }
        b_.fail(where_, "template '" + name + "': " + error);
    }

private:
    MapSceneBuilder& b_;
    std::string where_;
};

MapSceneBuilder::MapSceneBuilder(Engine& engine, TemplateLibrary& templates, const TiledMap& map, Lookup sceneObjects)
    : engine_(engine), templates_(templates), map_(map), sceneObjects_(std::move(sceneObjects)) {}

void MapSceneBuilder::fail(const std::string& where, const std::string& message) const {
    throw SceneDataError(map_.file + ": " + where + ": " + message);
}

std::optional<Vec2> MapSceneBuilder::build() {
    for (const TiledTileLayer& layer : map_.tileLayers) buildTileLayer(layer);
    // Objects follow the tile layers, and deferred references follow both, so a property may name
    // an object that appears later in the map.
    for (const TiledObject& o : map_.objects) buildObject(o);
    for (size_t i = 0; i < pending_.size(); ++i) {
        Scope scope(*this, pending_[i].where);
        // Copied out, and indexed rather than iterated, because a resolver may call defer: that
        // appends to pending_ and can move its elements while one of them is running.
        auto resolve = pending_[i].resolve;
        resolve(scope);
    }
    pending_.clear();
    return heroStart_;
}

void MapSceneBuilder::buildTileLayer(const TiledTileLayer& layer) {
    // One loader serves the whole layer, so its cached component type is reused from piece to
    // piece.
    ObjectFileLoader loader(engine_, templates_, map_.file);
    float unit = static_cast<float>(map_.unitsPerTile);
    auto centre = [&](const TileMerger::Rect& r) {
        // The centre is worked out in the map's tile units before conversion: a rectangle at
        // column 2, 3 cells wide, with 16-unit tiles, is centred at (2 + 1.5) * 16 = 56 plus the
        // layer's offset.
        Vec2 c = map_.toWorld((r.x + r.width / 2.0) * map_.tileWidth + layer.offsetX,
                              (r.y + r.height / 2.0) * map_.tileHeight + layer.offsetY);
        return Vec3(c.x, c.y, 0);
    };
    auto size = [&](const TileMerger::Rect& r) { return Json::array({r.width * unit, r.height * unit}); };
    // Most pieces share their size (and tile) with the one before: the component is written
    // again only when it differs, and each object gets only its name and place.
    auto same = [](const TileMerger::Rect* a, const TileMerger::Rect& b, bool tile) {
        // Boxes compare by size alone; sprites also compare the tile value, since the image,
        // colour and flip depend on it.
        return a && a->width == b.width && a->height == b.height && (!tile || a->value == b.value);
    };
    auto named = [&](const char* kind, int n) {
        std::string name;
        name.reserve(layer.name.size() + 24);
        name.append(layer.name).append(kind).append(std::to_string(n));
        return name;
    };
    int n = 0;
    if (layer.solid) {
        std::vector<TileMerger::Rect> boxes = TileMerger::merge(layer.gids, layer.width, layer.height, true);
        built_.reserve(built_.size() + boxes.size());
        engine_.world().reserve(boxes.size());
        Json box;
        const TileMerger::Rect* last = nullptr;
        for (const TileMerger::Rect& r : boxes) {
            if (!same(last, r, false)) {
                box = Json::object();
                box["type"] = "BoxCollider2D";
                box["size"] = size(r);
                box["friction"] = 0;
                // Points into boxes, which must not grow during this loop; the same holds for
                // pieces below.
                last = &r;
            }
            // Solid boxes carry the layer's tag and object layer. The sprites below pass null for
            // both and keep a new object's defaults.
            built_.push_back(&loader.buildFlat(named(" Solid ", ++n), &layer.tag, &layer.objectLayer, centre(r), box));
        }
    }
    // Stretching tiles merge into rectangles; every other tile is drawn in its own cell, as the
    // editor shows it.
    std::vector<uint32_t> stretched(layer.gids.size(), 0);
    std::vector<TileMerger::Rect> pieces;
    for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t gid = layer.gids[i];
        if (!gid) continue;
        if (map_.tile(gid)->stretch) stretched[i] = gid;
        else pieces.push_back({static_cast<int>(i % layer.width), static_cast<int>(i / layer.width), 1, 1, gid});
    }
    for (const TileMerger::Rect& r : TileMerger::merge(stretched, layer.width, layer.height, false)) pieces.push_back(r);
    built_.reserve(built_.size() + pieces.size());
    engine_.world().reserve(pieces.size());
    n = 0;
    Json sprite;
    const TileMerger::Rect* last = nullptr;
    for (const TileMerger::Rect& r : pieces) {
        if (!same(last, r, true)) {
            const TiledTile* tile = map_.tile(r.value);
            sprite = Json::object();
            sprite["type"] = "SpriteRenderer";
            sprite["sprite"] = tile->sprite;
            sprite["size"] = size(r);
            sprite["color"] = colourJson(tile->color);
            // The value still holds Tiled's flip bits, so a flipped tile and its plain twin differ
            // in same() and each gets its own sprite description.
            sprite["flipX"] = (r.value & TiledMap::kFlipH) != 0;
            sprite["sortingOrder"] = layer.sortingOrder;
            last = &r;
        }
        built_.push_back(&loader.buildFlat(named(" Tiles ", ++n), nullptr, nullptr, centre(r), sprite));
    }
    // Needed after the last piece: whatever the components' fields deferred is still waiting in
    // this loader, which ends with the function.
    loader.resolve();
}

void MapSceneBuilder::buildObject(const TiledObject& o) {
    std::string where = "layer '" + o.layer + "', " + o.label();
    if (o.type.empty()) fail(where, "the object has no type: set it to the template it places (Coin, Exit, ...)");
    Vec2 at = map_.objectCentre(o);
    // Handled before any template lookup, so the marker needs no template file and creates no
    // object; its position is merely kept for build to return.
    if (o.type == kHeroStart) {
        if (heroStart_) fail(where, "a second HeroStart: a map has one");
        if (!o.properties.empty()) fail(where, "HeroStart takes no properties");
        heroStart_ = at;
        return;
    }
    if (!safeTemplateName(o.type)) fail(where, "bad type name '" + o.type + "'");
    // With the error_code overload a failed disk query doesn't throw, and is reported below with
    // the object's place like a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(templates_.dir() + "/" + o.type + ".json", ec))
        fail(where, "unknown type '" + o.type + "': no template " + templates_.dir() + "/" + o.type + ".json");
    Template t;
    try {
        t = templates_.get(o.type);
    } catch (const SceneDataError& e) {
        fail(where, "type '" + o.type + "': " + e.what());
    }
    // Tiled measures rotation clockwise in degrees, while a positive angle about +z turns
    // counterclockwise, hence the minus: 90 in the map becomes -90 here.
    Quat turn = glm::angleAxis(glm::radians(static_cast<float>(-o.rotation)), Vec3(0, 0, 1));
    GameObject& root = t.build(engine_, Vec3(at.x, at.y, 0), turn);
    // Just the template's root is recorded, so map references can't find its children by name.
    built_.push_back(&root);
    if (!o.name.empty()) root.setName(o.name);
    where += " (" + o.type + ")";

    // A drawn rectangle sizes the template's box collider: death zones, exits, talk zones.
    Vec2 size = map_.objectSize(o);
    // Points and objects without an area keep the template's collider size. This runs before the
    // properties, so an explicit size property has the last word.
    if (size.x > 0 && size.y > 0 && !o.point) {
        for (auto& c : root.components()) {
            const TypeInfo* type = typeOf(engine_, *c);
            if (!type || type->name != "BoxCollider2D" || !type->field("size")) continue;
            Scope scope(*this, where + ", size");
            type->field("size")->load(*c, Json::array({size.x, size.y}), scope);
        }
    }
    for (const TiledProperty& p : o.properties) applyProperty(root, o, p, where + ", property '" + p.name + "'");
}

void MapSceneBuilder::applyProperty(GameObject& root, const TiledObject& o, const TiledProperty& p,
                                    const std::string& where) {
    // "field" finds the one behaviour of the template with that field; "Type.field" picks one.
    auto dot = p.name.find('.');
    // "Door.target" splits into type "Door" and field "target"; a plain "target" leaves the type
    // empty and every component of the root is tried.
    std::string typeName = dot == std::string::npos ? "" : p.name.substr(0, dot);
    std::string fieldName = dot == std::string::npos ? p.name : p.name.substr(dot + 1);
    Component* target = nullptr;
    const FieldInfo* field = nullptr;
    std::string types;
    for (auto& c : root.components()) {
        const TypeInfo* type = typeOf(engine_, *c);
        if (!type) continue;
        types += (types.empty() ? "" : ", ") + type->name;
        if (!typeName.empty() && type->name != typeName) continue;
        const FieldInfo* f = type->field(fieldName);
        if (!f) continue;
        // The search goes on after the first match so that an ambiguous name fails instead of
        // depending on component order.
        if (target) fail(where, "both " + typeOf(engine_, *target)->name + " and " + type->name + " have a field '" +
                                    fieldName + "': name it as Type." + fieldName);
        target = c.get();
        field = f;
    }
    if (!target) {
        if (!typeName.empty() && types.find(typeName) == std::string::npos)
            fail(where, "template '" + o.type + "' has no behaviour " + typeName + " (it has " + types + ")");
        fail(where, "no behaviour of template '" + o.type + "' has a field '" + fieldName + "' (it has " + types + ")");
    }

    // Tiled values in the form the field's codec reads from scene files.
    Json value = p.value;
    const std::string& kind = field->kind;
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        // An empty reference or template name becomes null. Tiled writes colours with alpha first,
        // so "#80ff0000" is reordered to "#ff000080", alpha last.
        if (kind == "object" || kind == "component") value = s.empty() ? Json() : Json{{"ref", s}};
        else if (kind == "template") value = s.empty() ? Json() : Json{{"template", s}};
        else if (kind == "color" && p.type == "color" && s.size() == 9) value = "#" + s.substr(3) + s.substr(1, 2);
        else if (kind == "vector2" || kind == "vector3") {
            auto v = vectorFromText(s);
            if (!v) fail(where, "expected \"x, y\" for a vector, got \"" + s + "\"");
            value = *v;
        } else if (kind != "int" && kind != "float" && kind != "bool" && kind != "string") {
            // Lists, records and bindings are written as they would be in a scene file.
            try {
                // Nesting is checked before parsing, so overly deep text is reported with its
                // property's place instead of being parsed.
                JsonText::checkDepth(s);
            } catch (const JsonText::TooDeep& e) {
                fail(where, e.what());
            }
            // Exceptions are turned off here, so bad text comes back as a discarded value and the
            // error can name the property.
            value = Json::parse(s, nullptr, false);
            if (value.is_discarded()) fail(where, "expected JSON text for a field of kind " + kind + ", got \"" + s + "\"");
        }
    }
    Scope scope(*this, where);
    field->load(*target, value, scope);
}

GameObject* MapSceneBuilder::findObject(const std::string& path) const {
    GameObject* found = nullptr;
    // The whole path is compared with each name, without splitting at slashes. A name used twice
    // in the map gives null and doesn't fall back to the scene; a name absent from the map goes to
    // the scene's lookup, if one was given.
    for (GameObject* o : built_) {
        if (o->name() != path) continue;
        if (found) return nullptr; // two map objects share the name
        found = o;
    }
    return found ? found : (sceneObjects_ ? sceneObjects_(path) : nullptr);
}

} // namespace triada
