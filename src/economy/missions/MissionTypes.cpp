/*
 * Registers the missions panel, its button and badge, every generator the family describes, and
 * the New Year panel through one call.
 */
#include "economy/missions/MissionTypes.h"

#include "economy/generators/GeneratorFamily.h"
#include "economy/missions/Missions.h"
#include "economy/missions/MissionsBadge.h"
#include "economy/missions/MissionsButton.h"
#include "economy/newyear/NewYearPanel.h"

namespace triada {

void registerMissionTypes(TypeRegistry& r) {
    Missions::describe(r);
    MissionsButton::describe(r);
    MissionsBadge::describe(r);
    GeneratorFamily::describeAll(r);
    NewYearPanel::describe(r);
}

} // namespace triada
