#include "enemies/roles/RoleTypes.h"

#include "enemies/roles/Morgart.h"

namespace triada {

void registerRoleTypes(TypeRegistry& r) {
    Morgart::describe(r);
}

} // namespace triada
