/*
 * Registers the Kira shot, the fill balls and the standalone gun, so that the registry knows their
 * types.
 */
#include "heroes/projectiles/KiraFillProjectileTypes.h"

#include "heroes/fill/FillBall.h"
#include "heroes/projectiles/KiraBullet.h"
#include "heroes/projectiles/StandaloneGun.h"

namespace triada {

void registerKiraFillProjectileTypes(TypeRegistry& r) {
    KiraBullet::describe(r);
    FillBall::describe(r);
    StandaloneGun::describe(r);
}

} // namespace triada
