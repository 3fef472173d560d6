/*
 * Reads JSON documents from the assets folder and turns them into engine objects, a build order or
 * layer names. A scene goes from its file through the parser to `loadDocument`, which hands a
 * level document to `LevelSceneBuilder` and the objects of a plain scene to one
 * `ObjectFileLoader`. Data errors found here are thrown as `SceneDataError` with the file's path
 * in front, so the caller can show the message as it is.
 */
#include "platform/scene_io/SceneLoader.h"

#include "platform/core/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/LevelSceneBuilder.h"
#include "platform/scene_io/ObjectFileLoader.h"

#include <fstream>
#include <sstream>

namespace triada {

// `templates_` is built from `assets_`, not from the moved-from parameter, so `assets_` must stay
// declared before `templates_` in the class.
SceneLoader::SceneLoader(Engine& engine, std::string assetsDir)
    : engine_(engine), assets_(std::move(assetsDir)), templates_(engine, assets_ + "/templates") {}

Json SceneLoader::readJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SceneDataError(path + ": cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return JsonText::parse(ss.str());
    } catch (const Json::exception& e) { // a syntax error, or a number too large to hold
        throw SceneDataError(path + ": not valid JSON: " + e.what());
    } catch (const JsonText::TooDeep& e) {
        throw SceneDataError(path + ": " + e.what());
    }
}

void SceneLoader::load(const std::string& sceneName) {
    std::string file = assets_ + "/scenes/" + sceneName + ".json";
    loadDocument(readJsonFile(file), file);
}

void SceneLoader::loadDocument(const Json& doc, const std::string& file) {
    if (LevelSceneBuilder::isLevel(doc)) {
        LevelSceneBuilder(engine_, templates_, assets_).build(doc, file);
        return;
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneDataError(file + ": a scene is {\"objects\": [...]}");
    for (auto& [k, _] : doc.items())
        if (k != "objects" && k != "comment") throw SceneDataError(file + ": unknown key '" + k + "'");
    // One loader serves the whole scene, and references are resolved only after the last build, so
    // an object may refer to one that comes later in the array.
    ObjectFileLoader loader(engine_, templates_, file);
    for (auto& def : doc["objects"]) loader.build(def);
    loader.resolve();
}

BuildOrder SceneLoader::readBuildOrder(const std::string& assetsDir) {
    std::string file = assetsDir + "/build_order.json";
    Json doc = readJsonFile(file);
    if (!doc.is_array()) throw SceneDataError(file + ": expected an array of {\"index\", \"scene\"}");
    BuildOrder order;
    for (auto& e : doc) {
        if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() || !e.contains("scene") ||
            !e["scene"].is_string())
            throw SceneDataError(file + ": bad entry " + JsonText::summary(e));
        int index = e["index"].get<int>();
        std::string scene = e["scene"].get<std::string>();
        // Both lookups run before `add`, which keeps index and scene name unique in the order.
        if (order.nameAt(index)) throw SceneDataError(file + ": build index " + std::to_string(index) + " used twice");
        if (order.indexOf(scene)) throw SceneDataError(file + ": scene '" + scene + "' listed twice");
        order.add(index, scene);
    }
    return order;
}

void SceneLoader::readLayers(Engine& engine, const std::string& assetsDir) {
    std::string file = assetsDir + "/layers.json";
    std::ifstream probe(file);
    // `readJsonFile` would throw for a file that cannot be opened, so that case returns here and
    // leaves the layers as they were.
    if (!probe) return;
    Json doc = readJsonFile(file);
    if (!doc.is_object()) throw SceneDataError(file + ": expected {\"8\": \"Player\", ...}");
    for (auto& [k, v] : doc.items()) {
        if (!v.is_string()) throw SceneDataError(file + ": layer " + k + " must be named by a string");
        try {
            // A key such as "x" makes `std::stoi` throw; the catch below turns that into an error
            // naming the file and key.
            engine.layers().set(std::stoi(k), v.get<std::string>());
        } catch (const std::exception&) {
            throw SceneDataError(file + ": bad layer index '" + k + "'");
        }
    }
}

} // namespace triada
