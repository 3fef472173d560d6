/*
 * Registers the Art chapter's ground fighter under the type name "Enemy", with its members
 * supplied by describeFamily.
 */
#include "enemies/ground/ArtGroundFighter.h"

#include "enemies/ground/GroundEnemyFields.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void ArtGroundFighter::describe(TypeRegistry& r) {
    r.add<ArtGroundFighter>("Enemy", [](TypeRegistry::Builder<ArtGroundFighter>& b) { describeFamily(b); });
}

} // namespace triada
