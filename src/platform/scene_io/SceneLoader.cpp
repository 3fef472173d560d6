#include "platform/scene_io/SceneLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/MapSceneBuilder.h"
#include "platform/scene_io/ObjectFileLoader.h"
#include "platform/scene_io/TiledMapReader.h"

#include <fstream>
#include <sstream>

namespace triada {

SceneLoader::SceneLoader(Engine& engine, std::string assetsDir)
    : engine_(engine), assets_(std::move(assetsDir)), templates_(engine, assets_ + "/templates") {}

Json SceneLoader::readJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SceneDataError(path + ": cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return Json::parse(ss.str());
    } catch (const Json::exception& e) { // a syntax error, or a number too large to hold
        throw SceneDataError(path + ": not valid JSON: " + e.what());
    }
}

void SceneLoader::load(const std::string& sceneName) {
    std::string file = assets_ + "/scenes/" + sceneName + ".json";
    loadDocument(readJsonFile(file), file);
}

namespace {
// A frame or map named by a scene is a file name in its folder, never a path.
void checkFileName(const Json& v, const char* key, const std::string& file) {
    std::string n = v.is_string() ? v.get<std::string>() : "";
    if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\:") != std::string::npos || n.size() > 64)
        throw SceneDataError(file + ": \"" + key + "\" must name a file of its folder, got " + v.dump());
}
} // namespace

std::unique_ptr<ObjectFileLoader> SceneLoader::buildObjects(const Json& objects, const std::string& file) {
    if (!objects.is_array()) throw SceneDataError(file + ": a scene is {\"objects\": [...]}");
    auto loader = std::make_unique<ObjectFileLoader>(engine_, templates_, file);
    for (auto& def : objects) loader->build(def);
    loader->resolve();
    return loader;
}

void SceneLoader::loadDocument(const Json& doc, const std::string& file) {
    if (!doc.is_object()) throw SceneDataError(file + ": a scene is {\"objects\": [...]}");
    for (auto& [k, _] : doc.items())
        if (k != "objects" && k != "comment" && k != "frame" && k != "map")
            throw SceneDataError(file + ": unknown key '" + k + "'");
    bool level = doc.contains("frame") || doc.contains("map");
    if (!level && !doc.contains("objects")) throw SceneDataError(file + ": a scene is {\"objects\": [...]}");

    // A level scene: its chapter's frame (camera, HUD, hero, managers), its own objects, its map.
    std::unique_ptr<ObjectFileLoader> frame;
    if (doc.contains("frame")) {
        checkFileName(doc["frame"], "frame", file);
        std::string frameFile = assets_ + "/frames/" + doc["frame"].get<std::string>() + ".json";
        Json frameDoc = readJsonFile(frameFile);
        if (!frameDoc.is_object() || !frameDoc.contains("objects"))
            throw SceneDataError(frameFile + ": a frame is {\"objects\": [...]}");
        frame = buildObjects(frameDoc["objects"], frameFile);
    }
    auto own = buildObjects(doc.value("objects", Json::array()), file);
    if (!doc.contains("map")) return;
    checkFileName(doc["map"], "map", file);
    TiledMap map = TiledMapReader::readFile(assets_ + "/levels/" + doc["map"].get<std::string>() + ".tmj");
    std::vector<ObjectFileLoader*> parts{own.get()};
    if (frame) parts.push_back(frame.get());
    MapSceneBuilder builder(engine_, templates_, map, [&parts](const std::string& path) -> GameObject* {
        for (ObjectFileLoader* p : parts)
            if (GameObject* o = p->findObject(path)) return o;
        return nullptr;
    });
    std::optional<Vec2> start = builder.build();
    // The hero begins at the map's start; the camera and the backdrop move with it, keeping the
    // frame's framing.
    std::optional<Vec2> delta;
    for (ObjectFileLoader* p : parts)
        for (GameObject* o : p->built())
            if (!o->transform().parent() && o->compareTag("Player") && !delta) {
                if (!start)
                    throw SceneDataError(map.file + ": no HeroStart: place a point object of type HeroStart where the "
                                                    "hero begins");
                Vec3 at = o->transform().localPosition();
                delta = *start - Vec2(at.x, at.y);
            }
    if (!delta) return;
    auto follows = [this](const GameObject& o) {
        if (o.compareTag("Player") || o.compareTag("MainCamera")) return true;
        for (auto& c : o.components()) {
            const TypeInfo* t = engine_.types().find(std::type_index(typeid(*c)));
            if (t && t->name == "ParallaxLayer") return true; // the backdrop is placed around the camera
        }
        return false;
    };
    for (ObjectFileLoader* p : parts)
        for (GameObject* o : p->built())
            if (!o->transform().parent() && follows(*o))
                o->transform().setLocalPosition(o->transform().localPosition() + Vec3(delta->x, delta->y, 0));
}

BuildOrder SceneLoader::readBuildOrder(const std::string& assetsDir) {
    std::string file = assetsDir + "/build_order.json";
    Json doc = readJsonFile(file);
    if (!doc.is_array()) throw SceneDataError(file + ": expected an array of {\"index\", \"scene\"}");
    BuildOrder order;
    for (auto& e : doc) {
        if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() || !e.contains("scene") ||
            !e["scene"].is_string())
            throw SceneDataError(file + ": bad entry " + e.dump());
        int index = e["index"].get<int>();
        std::string scene = e["scene"].get<std::string>();
        if (order.nameAt(index)) throw SceneDataError(file + ": build index " + std::to_string(index) + " used twice");
        if (order.indexOf(scene)) throw SceneDataError(file + ": scene '" + scene + "' listed twice");
        order.add(index, scene);
    }
    return order;
}

void SceneLoader::readLayers(Engine& engine, const std::string& assetsDir) {
    std::string file = assetsDir + "/layers.json";
    std::ifstream probe(file);
    if (!probe) return;
    Json doc = readJsonFile(file);
    if (!doc.is_object()) throw SceneDataError(file + ": expected {\"8\": \"Player\", ...}");
    for (auto& [k, v] : doc.items()) {
        if (!v.is_string()) throw SceneDataError(file + ": layer " + k + " must be named by a string");
        try {
            engine.layers().set(std::stoi(k), v.get<std::string>());
        } catch (const std::exception&) {
            throw SceneDataError(file + ": bad layer index '" + k + "'");
        }
    }
}

} // namespace triada
