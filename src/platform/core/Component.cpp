/*
 * Reaches the engine through the owning object and tells the world when the enabled flag changes.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// These two need an owner; unlike the methods below, they do not check for one.
Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    // Setting the same value again must not report a change.
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->engine().world().activeChanged(*owner_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const char* Component::typeName() const { return type_ ? type_->name.c_str() : "Component"; }

} // namespace triada
