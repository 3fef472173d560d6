#pragma once

#include "platform/core/TypeRegistry.h"
#include "platform/scene_io/TemplateLibrary.h"

#include <string>

namespace triada {

class Engine;
class BuildOrder;

// Reads scenes from `<assets>/scenes/<Name>.json` and templates from `<assets>/templates/`.
class SceneLoader {
public:
    SceneLoader(Engine& engine, std::string assetsDir);

    // Builds the named scene's objects into the engine (called by the scene manager).
    void load(const std::string& sceneName);
    // Builds objects from an already parsed scene document; `file` is used in errors. A level
    // scene instead names its chapter's frame and its map (see LevelSceneBuilder).
    void loadDocument(const Json& doc, const std::string& file);
    TemplateLibrary& templates() { return templates_; }

    // `<assets>/build_order.json`: [{"index": 0, "scene": "Start"}, ...].
    static BuildOrder readBuildOrder(const std::string& assetsDir);
    // `<assets>/layers.json`: {"8": "Player", ...}; absent file keeps the defaults.
    static void readLayers(Engine& engine, const std::string& assetsDir);
    static Json readJsonFile(const std::string& path);

private:
    Engine& engine_;
    std::string assets_;
    TemplateLibrary templates_;
};

} // namespace triada
