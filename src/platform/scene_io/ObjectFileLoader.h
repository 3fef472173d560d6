#pragma once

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
    // Resolves every reference asked for while building.
    void resolve();

    [[noreturn]] void fail(const std::string& where, const std::string& message) const;
    // An object built by this loader, by name or by path from a root; nullptr when ambiguous.
    GameObject* findObject(const std::string& path) const;
    const std::vector<GameObject*>& built() const { return built_; }

private:
    class Scope;
    struct Pending {
        std::string where;
        std::function<void(LoadScope&)> resolve;
    };
    void buildComponent(GameObject& obj, const Json& def, const std::string& where);

    Engine& engine_;
    TemplateLibrary& templates_;
    std::string file_;
    std::vector<GameObject*> built_;
    std::vector<Pending> pending_;
};

} // namespace triada
