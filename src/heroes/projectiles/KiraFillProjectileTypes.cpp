/*
 * Registers this group of projectile types by passing one registry to each type's describe; a type
 * added to the group needs its include and its call here. Bullet is not among them.
 */
#include "heroes/projectiles/KiraFillProjectileTypes.h"

#include "heroes/projectiles/Bullet1.h"
#include "heroes/projectiles/Bullet31.h"
#include "heroes/projectiles/Bullet32.h"
#include "heroes/projectiles/Bullet33.h"
#include "heroes/projectiles/Bullet34.h"
#include "heroes/projectiles/Bullet35.h"
#include "heroes/projectiles/Gun.h"

namespace triada {

void registerKiraFillProjectileTypes(TypeRegistry& r) {
    Bullet1::describe(r);
    Bullet31::describe(r);
    Bullet32::describe(r);
    Bullet33::describe(r);
    Bullet34::describe(r);
    Bullet35::describe(r);
    Gun::describe(r);
}

} // namespace triada
