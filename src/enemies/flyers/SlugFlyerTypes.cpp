/*
 * Passes one registry to each family's own describe, so a new member of a family is registered
 * there, not here.
 */
#include "enemies/flyers/SlugFlyerTypes.h"

#include "enemies/flyers/BlastEffect.h"
#include "enemies/flyers/EnemyFlyBullet.h"
#include "enemies/flyers/Flyer.h"
#include "enemies/slugs/Slug.h"

namespace triada {

void registerSlugFlyerTypes(TypeRegistry& r) {
    Slug::describe(r);
    Flyer::describe(r);
    EnemyFlyBullet::describe(r);
    BlastEffect::describe(r);
}

} // namespace triada
