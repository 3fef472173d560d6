/*
 * Adds the type descriptions of ArtScript and Bullet to the given registry.
 */
#include "heroes/art/ArtTypes.h"

#include "heroes/art/ArtScript.h"
#include "heroes/projectiles/Bullet.h"

namespace triada {

void registerArtTypes(TypeRegistry& r) {
    ArtScript::describe(r);
    Bullet::describe(r);
}

} // namespace triada
