#pragma once

#include "platform/core/Object.h"

#include <cstdint>

namespace triada {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

// Anything attached to a game object. Engine components (bodies, renderers, texts) and the
// game's behaviours share this base so that one registry describes them all.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    const TypeInfo* type() const { return type_; }
    const char* typeName() const;
    // Order of attachment across the world (0 until the world has it); lookups by type use it.
    uint64_t serial() const { return serial_; }

    // Called once when the object is first active in the hierarchy (after scene fields are set).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Called when the component is removed with its object or scene.
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class TypeRegistry;
    friend class World;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool effectiveActive_ = false; // last state reported through onEnable/onDisable
};

} // namespace triada
