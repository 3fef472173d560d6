#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/scene_io/TiledMap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace triada {

class Engine;
class GameObject;
class TemplateLibrary;

// Builds a checked Tiled map into the scene being loaded. Tile layers become few objects: the
// solid cells of a layer merged into box colliders, its tiles merged into sprites. Each object
// of an object layer instantiates the template its type names, and its custom properties set
// that template's fields through the type registry, just as a scene file would; the one
// reserved type, "HeroStart", only marks where the hero begins.
class MapSceneBuilder {
public:
    // Finds an object of the rest of the scene by name or path, for references set by properties.
    using Lookup = std::function<GameObject*(const std::string& path)>;

    MapSceneBuilder(Engine& engine, TemplateLibrary& templates, const TiledMap& map, Lookup sceneObjects);

    // Throws SceneDataError naming the map, layer, object and property; returns the hero start.
    std::optional<Vec2> build();

private:
    class Scope;
    struct Pending {
        std::string where;
        std::function<void(LoadScope&)> resolve;
    };
    void buildTileLayer(const TiledTileLayer& layer);
    void buildObject(const TiledObject& object);
    void applyProperty(GameObject& root, const TiledObject& object, const TiledProperty& property,
                       const std::string& where);
    GameObject* findObject(const std::string& path) const;
    [[noreturn]] void fail(const std::string& where, const std::string& message) const;

    Engine& engine_;
    TemplateLibrary& templates_;
    const TiledMap& map_;
    Lookup sceneObjects_;
    std::vector<GameObject*> built_;
    std::vector<Pending> pending_;
    std::optional<Vec2> heroStart_;
};

} // namespace triada
