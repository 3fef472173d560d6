#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeCast.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace triada {

class Engine;

// A scene object: name, tag, layer, active flag, a transform and its components.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by setActive and re-parenting, so per-frame lookups need not walk parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }

    // True from the moment removal is asked for until the end of the frame removes it.
    bool pendingRemoval() const { return pendingRemoval_; }
    // Kept objects survive scene loads.
    bool kept() const { return kept_; }
    // Creation order in the world (0 for an object the world does not hold).
    uint64_t serial() const { return serial_; }

    template <class T> T& addComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // Adds an already created component (the registry creates them by type name).
    Component& attach(std::unique_ptr<Component> c);

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = typeCast<T>(c.get())) return t;
        return nullptr;
    }
    // The first component of class T made under the data name `typeName`: one class may stand
    // under several data names, and one object may carry it under more than one.
    template <class T> T* getComponent(std::string_view typeName) const {
        for (auto& c : components_)
            if (auto* t = typeCast<T>(c.get()); t && typeName == c->typeName()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = typeCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and then its children, depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    // Recomputes activeInHierarchy_ of this object and its subtree from activeSelf and the parent.
    void refreshHierarchyFlag();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingRemoval_ = false;
    bool kept_ = false;
    bool destroyed_ = false; // its onDestroy hooks have run; the world deletes it next
    uint64_t serial_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace triada
