/*
 * Builds a template's objects through its shared builder; an unset template throws
 * MissingReferenceError instead.
 */
#include "platform/core/Template.h"

#include "platform/core/Errors.h"

namespace triada {

GameObject& Template::build(Engine& engine, Vec3 position, Quat rotation) const {
    if (!build_) throw MissingReferenceError("template is not set");
    return (*build_)(engine, position, rotation);
}

} // namespace triada
