/*
 * Registers the Art hero and its shotgun round by calling each type's own describe().
 */
#include "heroes/art/ArtTypes.h"

#include "heroes/art/ArtScript.h"
#include "heroes/projectiles/ArtShotgunRound.h"

namespace triada {

void registerArtTypes(TypeRegistry& r) {
    ArtScript::describe(r);
    ArtShotgunRound::describe(r);
}

} // namespace triada
