#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace triada {

class Engine;
class TemplateLibrary;

// Builds the objects described by one data file (a scene, or one instance of a template),
// then resolves the references between them. Every mistake is reported as a SceneDataError
// naming the file, the object path, the component and the field.
class ObjectFileLoader {
public:
    ObjectFileLoader(Engine& engine, TemplateLibrary& templates, std::string file);

    // Builds one object definition and its children; returns the root.
    GameObject& build(const Json& def, Transform* parent = nullptr);
    // The object `build` makes of {"name", "tag", "layer", "position", "components": [component]}
    // (no tag or layer when null), without that definition being written: a large map's tiles
    // are a million such objects.
    GameObject& buildFlat(std::string name, const std::string* tag, const std::string* layer, Vec3 position,
                          const Json& component);
    // Resolves every reference asked for while building.
    void resolve();

    [[noreturn]] void fail(const std::string& where, const std::string& message) const;
    // An object built by this loader, by name or by path from a root; nullptr when ambiguous.
    GameObject* findObject(const std::string& path) const;
    const std::vector<GameObject*>& built() const { return built_; }

private:
    class Scope;
    struct ComponentPlace;
    struct Pending {
        std::string where;
        std::function<void(LoadScope&)> resolve;
    };
    void buildComponent(GameObject& obj, const Json& def, const std::string& parentPath);
    void setLayer(GameObject& obj, const Json& layer, const std::string& where);

    Engine& engine_;
    TemplateLibrary& templates_;
    std::string file_;
    std::vector<GameObject*> built_;
    std::vector<Pending> pending_;
    std::string lastTypeName_; // the type looked up last, and what it found
    const TypeInfo* lastType_ = nullptr;
};

} // namespace triada
