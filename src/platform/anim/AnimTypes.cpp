/*
 * Exposes the one field Animator::awake() reads to find its controller; playback state stays out
 * of the registration.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void registerAnimTypes(TypeRegistry& registry) {
    registry.add<Animator>(
        "Animator", [](TypeRegistry::Builder<Animator>& b) { b.field("controller", &Animator::controller); });
}

} // namespace triada
