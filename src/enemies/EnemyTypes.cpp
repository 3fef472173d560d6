#include "enemies/EnemyTypes.h"

#include "enemies/Chest.h"
#include "enemies/Krip.h"
#include "enemies/RatShot.h"
#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "enemies/ground/PlainArtFighter.h"

namespace triada {

void registerEnemyTypes(TypeRegistry& r) {
    ArtGroundFighter::describe(r);
    KiraGroundFighter::describe(r);
    FillGroundFighter::describe(r);
    PlainArtFighter::describe(r);
    Krip::describe(r);
    Chest::describe(r);
    RatShot::describe(r);
}

} // namespace triada
