/*
 * Hands the registry to each special foe's describe() in turn, so one call registers all three
 * types.
 */
#include "enemies/roles/RoleTypes.h"

#include "enemies/roles/FatherFrost.h"
#include "enemies/roles/Morgart.h"
#include "enemies/roles/SnowmanSpawner.h"

namespace triada {

void registerRoleTypes(TypeRegistry& r) {
    Morgart::describe(r);
    FatherFrost::describe(r);
    SnowmanSpawner::describe(r);
}

} // namespace triada
