/*
 * Registers the chapter maps, the energy counter and its refill button with the type registry.
 */
#include "economy/maps/MapTypes.h"

#include "economy/maps/ChapterMap.h"
#include "economy/maps/EnergyRefillButton.h"
#include "economy/maps/EnergySystem.h"

namespace triada {

void registerMapTypes(TypeRegistry& r) {
    ChapterMap::describe(r);
    EnergySystem::describe(r);
    EnergyRefillButton::describe(r);
}

} // namespace triada
