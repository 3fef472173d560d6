/*
 * Adds both heroes and then their projectiles to the one registry passed in by the caller.
 */
#include "heroes/kira/KiraFillTypes.h"

#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraFillProjectileTypes.h"

namespace triada {

void registerKiraFillTypes(TypeRegistry& r) {
    KiraScript::describe(r);
    FillScript::describe(r);
    registerKiraFillProjectileTypes(r);
}

} // namespace triada
