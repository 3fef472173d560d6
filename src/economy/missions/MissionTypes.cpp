/*
 * Passes one registry to the mission and New Year types, which register themselves through
 * describe, and to GeneratorFamily, whose describeAll covers the generators in one call.
 */
#include "economy/missions/MissionTypes.h"

#include "economy/generators/GeneratorFamily.h"
#include "economy/missions/Imagemiss.h"
#include "economy/missions/Missions.h"
#include "economy/missions/MissionsButton.h"
#include "economy/newyear/NEwYearPanel.h"

namespace triada {

void registerMissionTypes(TypeRegistry& r) {
    Missions::describe(r);
    MissionsButton::describe(r);
    Imagemiss::describe(r);
    GeneratorFamily::describeAll(r);
    NEwYearPanel::describe(r);
}

} // namespace triada
