#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace triada {

class Engine;
class GameObject;

// An object template (prefab) that a scene field refers to; instantiating it builds a fresh
// copy of its objects. The scene loader fills in how it is built.
class Template {
public:
    using Builder = std::function<GameObject&(Engine&, Vec3 position, Quat rotation)>;

    Template() = default;
    Template(std::string name, std::shared_ptr<const Builder> build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return build_ != nullptr; }
    explicit operator bool() const { return valid(); }
    GameObject& build(Engine& engine, Vec3 position, Quat rotation) const;

private:
    std::string name_;
    std::shared_ptr<const Builder> build_;
};

} // namespace triada
