#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace triada {

class Engine;
class ObjectFileLoader;
class TemplateLibrary;

// A level scene, `{"frame": "Art", "map": "Art 3", "objects": [...]}`: its chapter's frame
// (assets/frames/Art.json: camera, HUD, hero, managers, shared by the chapter's levels), objects
// of its own, and its Tiled map (assets/levels/Art 3.tmj). The hero begins at the map's
// HeroStart; the camera and the backdrop move with it, keeping the frame's framing.
class LevelSceneBuilder {
public:
    LevelSceneBuilder(Engine& engine, TemplateLibrary& templates, std::string assetsDir);

    // Whether a scene document names a frame or a map.
    static bool isLevel(const Json& doc);
    // Throws SceneDataError naming the scene, frame or map file and what in it is wrong.
    void build(const Json& doc, const std::string& file);

private:
    std::unique_ptr<ObjectFileLoader> buildObjects(const Json& objects, const std::string& file);
    void placeHero(std::optional<Vec2> start, const std::string& mapFile);
    bool followsHero(const GameObject& o) const;

    Engine& engine_;
    TemplateLibrary& templates_;
    std::string assets_;
    std::vector<std::unique_ptr<ObjectFileLoader>> parts_; // the frame, then the scene's own objects
};

} // namespace triada
