/*
 * Registers Enemy under its own name and leaves its member list to describeFamily.
 */
#include "enemies/ground/Enemy.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Enemy::describe(TypeRegistry& r) {
    r.add<Enemy>("Enemy", [](TypeRegistry::Builder<Enemy>& b) { describeFamily(b); });
}

} // namespace triada
