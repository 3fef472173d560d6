/*
 * Registers Enemy3 under its own name and lets describeFamily fill the builder.
 */
#include "enemies/ground/Enemy3.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Enemy3::describe(TypeRegistry& r) {
    r.add<Enemy3>("Enemy3", [](TypeRegistry::Builder<Enemy3>& b) { describeFamily(b); });
}

} // namespace triada
