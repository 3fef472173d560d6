/*
 * Registers the four ground enemies, the ally, the chest and the bullet by running each type's
 * describe on one registry; the names and fields come from those functions.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/BulletRat.h"
#include "enemies/Chest.h"
#include "enemies/Krip.h"
#include "enemies/ground/Enemy.h"
#include "enemies/ground/Enemy1.h"
#include "enemies/ground/Enemy3.h"
#include "enemies/ground/Enemyy.h"

namespace triada {

void registerEnemyTypes(TypeRegistry& r) {
    Enemy::describe(r);
    Enemy1::describe(r);
    Enemy3::describe(r);
    Enemyy::describe(r);
    Krip::describe(r);
    Chest::describe(r);
    BulletRat::describe(r);
}

} // namespace triada
