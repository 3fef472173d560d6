/*
 * Registers the Fill chapter's ground fighter under the type name "Enemy3", with its fields and
 * methods supplied by describeFamily.
 */
#include "enemies/ground/FillGroundFighter.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void FillGroundFighter::describe(TypeRegistry& r) {
    r.add<FillGroundFighter>("Enemy3",
                             [](TypeRegistry::Builder<FillGroundFighter>& b) { describeFamily(b); });
}

} // namespace triada
