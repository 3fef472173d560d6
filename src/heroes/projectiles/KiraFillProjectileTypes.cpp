#include "heroes/projectiles/KiraFillProjectileTypes.h"

#include "heroes/fill/FillBall.h"
#include "heroes/projectiles/Bullet1.h"
#include "heroes/projectiles/Gun.h"

namespace triada {

void registerKiraFillProjectileTypes(TypeRegistry& r) {
    Bullet1::describe(r);
    FillBall::describe(r);
    Gun::describe(r);
}

} // namespace triada
