#include "economy/maps/MapTypes.h"

#include "economy/maps/ChapterMap.h"
#include "economy/maps/EnSystem.h"
#include "economy/maps/Enn.h"

namespace triada {

void registerMapTypes(TypeRegistry& r) {
    ChapterMap::describe(r);
    EnSystem::describe(r);
    Enn::describe(r);
}

} // namespace triada
