/*
 * Makes the three role behaviours known to the type registry through each one's describe().
 */
#include "enemies/roles/RoleTypes.h"

#include "enemies/roles/Appeall.h"
#include "enemies/roles/FatherFrost.h"
#include "enemies/roles/Morgart.h"

namespace triada {

void registerRoleTypes(TypeRegistry& r) {
    Morgart::describe(r);
    FatherFrost::describe(r);
    Appeall::describe(r);
}

} // namespace triada
