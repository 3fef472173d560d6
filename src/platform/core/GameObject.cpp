/*
 * Builds a scene object around its transform and tells the world as it changes. The setters return
 * early when the value stays the same; name, tag and layer changes reach the world only once the
 * object has a serial, while setActive and attach report regardless. Active state flows from
 * parent to child through refreshHierarchyFlag.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // Wired by hand rather than through attach, so the world is not told of an object still being
    // constructed.
    t->owner_ = this;
    t->type_ = engine.types().find(typeid(Transform));
    components_.reserve(2); // the transform and, most often, one more
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::refreshHierarchyFlag() {
    const Transform* parent = transform_->parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return; // the subtree below already agrees
    activeInHierarchy_ = now;
    for (Transform* child : transform_->children()) child->gameObject().refreshHierarchyFlag();
}

void GameObject::setName(std::string n) {
    if (n == name_) return;
    // The world is told after the change, when the object no longer holds the old name.
    std::string old = std::move(name_);
    name_ = std::move(n);
    if (serial_) engine_->world().renamed(*this, old);
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    if (serial_) engine_->world().retagged(*this, old);
}

void GameObject::setLayer(int l) {
    if (l == layer_) return;
    layer_ = l;
    // Physics re-reads the colliders of changed objects only.
    if (serial_) engine_->world().transformChanged(*transform_);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshHierarchyFlag();
    engine_->world().activeChanged(*this);
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
    // Taken before the move into components_, which leaves c null.
    Component& ref = *c;
    c->owner_ = this;
    if (!c->type_) c->type_ = engine_->types().find(typeid(*c));
    components_.push_back(std::move(c));
    engine_->world().componentAttached(ref);
    return ref;
}

} // namespace triada
