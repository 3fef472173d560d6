#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace triada {

class GameObject;
class Template;
using Json = nlohmann::json;

// What a field loader may ask of the scene being loaded. `fail` names the file, object,
// component and field being read.
class LoadScope {
public:
    virtual ~LoadScope() = default;
    [[noreturn]] virtual void fail(const std::string& message) const = 0;
    // Runs after every object of the file exists: references are resolved there.
    virtual void defer(std::function<void(LoadScope&)> resolve) = 0;
    virtual GameObject* findObject(const std::string& path) const = 0;
    virtual Template findTemplate(const std::string& name) const = 0;
};

struct FieldInfo {
    std::string name;
    std::string kind; // "int", "float", "ref:ArtScript", ... for docs and errors
    std::function<void(Component&, const Json&, LoadScope&)> load;
    std::function<Json(const Component&)> dump;
};

struct MethodInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // A behaviour type that keeps Behaviour's empty update, lateUpdate or fixedUpdate is left
    // out of that pass; unregistered types are always called.
    bool inheritsEmptyUpdate = false;
    bool inheritsEmptyLateUpdate = false;
    bool inheritsEmptyFixedUpdate = false;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
};

} // namespace triada
