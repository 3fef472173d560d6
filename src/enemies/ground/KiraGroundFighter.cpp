/*
 * Registers the Kira chapter's fighter under the type name "Enemy1", leaving its fields and
 * operations to describeFamily.
 */
#include "enemies/ground/KiraGroundFighter.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void KiraGroundFighter::describe(TypeRegistry& r) {
    r.add<KiraGroundFighter>("Enemy1",
                             [](TypeRegistry::Builder<KiraGroundFighter>& b) { describeFamily(b); });
}

} // namespace triada
