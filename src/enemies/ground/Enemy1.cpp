/*
 * Registers Enemy1 under its own name, its fields and methods coming from describeFamily.
 */
#include "enemies/ground/Enemy1.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Enemy1::describe(TypeRegistry& r) {
    r.add<Enemy1>("Enemy1", [](TypeRegistry::Builder<Enemy1>& b) { describeFamily(b); });
}

} // namespace triada
