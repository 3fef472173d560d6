/*
 * Assembles a level scene from up to three sources in a fixed order: the frame file, the scene's
 * own objects, then the Tiled map. Each object list goes through its own ObjectFileLoader, kept in
 * parts_ so that the map's references and the hero's placement can search what was built. The map
 * comes last because its properties may name objects of the other two, and the hero is moved once
 * the map has given its start.
 */
#include "platform/scene_io/LevelSceneBuilder.h"

#include "platform/core/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/MapSceneBuilder.h"
#include "platform/scene_io/ObjectFileLoader.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/scene_io/TiledMapReader.h"

namespace triada {

namespace {
// A frame or map named by a scene is a file name in its folder, never a path.
std::string fileName(const Json& doc, const char* key, const std::string& file) {
    // Callers test contains(key) first, since the const operator[] needs the key to be present.
    const Json& v = doc[key];
    std::string n = v.is_string() ? v.get<std::string>() : "";
    if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\:") != std::string::npos || n.size() > 64)
        throw SceneDataError(file + ": \"" + key + "\" must name a file of its folder, got " + JsonText::summary(v));
    return n;
}
} // namespace

LevelSceneBuilder::LevelSceneBuilder(Engine& engine, TemplateLibrary& templates, std::string assetsDir)
    : engine_(engine), templates_(templates), assets_(std::move(assetsDir)) {}

bool LevelSceneBuilder::isLevel(const Json& doc) {
    return doc.is_object() && (doc.contains("frame") || doc.contains("map"));
}

// The whole array is built before resolve runs, so a reference may name an object further down.
// That search stays within this loader, so a frame's references can't reach the scene's own
// objects.
std::unique_ptr<ObjectFileLoader> LevelSceneBuilder::buildObjects(const Json& objects, const std::string& file) {
    if (!objects.is_array()) throw SceneDataError(file + ": \"objects\" must be an array");
    auto loader = std::make_unique<ObjectFileLoader>(engine_, templates_, file);
    for (auto& def : objects) loader->build(def);
    loader->resolve();
    return loader;
}

void LevelSceneBuilder::build(const Json& doc, const std::string& file) {
    for (auto& [k, _] : doc.items())
        if (k != "objects" && k != "comment" && k != "frame" && k != "map")
            throw SceneDataError(file + ": unknown key '" + k + "'");
    if (doc.contains("frame")) {
        std::string frameFile = assets_ + "/frames/" + fileName(doc, "frame", file) + ".json";
        Json frame = SceneLoader::readJsonFile(frameFile);
        if (!frame.is_object() || !frame.contains("objects"))
            throw SceneDataError(frameFile + ": a frame is {\"objects\": [...]}");
        // The frame goes in first and the map's lookup below takes the first match, so on a shared
        // name the frame's object wins over the scene's own.
        parts_.push_back(buildObjects(frame["objects"], frameFile));
    }
    if (doc.contains("objects")) parts_.push_back(buildObjects(doc["objects"], file));
    if (!doc.contains("map")) return;

    TiledMap map = TiledMapReader::readFile(assets_ + "/levels/" + fileName(doc, "map", file) + ".tmj");
    // References set by the map's properties find the map's objects, then the scene's.
    MapSceneBuilder builder(engine_, templates_, map, [this](const std::string& path) -> GameObject* {
        for (auto& p : parts_)
            if (GameObject* o = p->findObject(path)) return o;
        return nullptr;
    });
    placeHero(builder.build(), map.file);
}

bool LevelSceneBuilder::followsHero(const GameObject& o) const {
    if (o.compareTag("Player") || o.compareTag("MainCamera")) return true;
    for (auto& c : o.components()) {
        const TypeInfo* t = c->type();
        if (t && t->name == "ParallaxLayer") return true; // the backdrop is placed around the camera
    }
    return false;
}

void LevelSceneBuilder::placeHero(std::optional<Vec2> start, const std::string& mapFile) {
    GameObject* hero = nullptr;
    for (auto& p : parts_)
        for (GameObject* o : p->built())
            if (!hero && !o->transform().parent() && o->compareTag("Player")) hero = o;
    // A scene without a root tagged Player needs no HeroStart either.
    if (!hero) return;
    if (!start) throw SceneDataError(mapFile + ": no HeroStart: place a point object of type HeroStart where the hero begins");
    Vec3 from = hero->transform().localPosition();
    // With the hero at (2, 1) and a start of (10, 4), delta is (8, 3, 0): a camera at (4, 3, -10)
    // ends at (12, 6, -10), keeping its depth and its offset from the hero.
    Vec3 delta(start->x - from.x, start->y - from.y, 0);
    // Roots alone are shifted: a child moves with its parent and would otherwise get delta twice.
    for (auto& p : parts_)
        for (GameObject* o : p->built())
            if (!o->transform().parent() && followsHero(*o)) o->transform().setLocalPosition(o->transform().localPosition() + delta);
}

} // namespace triada
