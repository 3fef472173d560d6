#include "progress/ProgressTypes.h"

#include "progress/HeroScreen.h"
#include "progress/Map.h"
#include "progress/ReturnZone.h"
#include "progress/o.h"

namespace triada {

void registerProgressTypes(TypeRegistry& r) {
    o::describe(r);
    Map::describe(r);
    registerHeroScreens(r);
    ReturnZone::describeAll(r);
}

} // namespace triada
