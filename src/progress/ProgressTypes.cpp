/*
 * Gathers the registration of the progress behaviours into one call by running each class's own
 * describe on the same registry.
 */
#include "progress/ProgressTypes.h"

#include "progress/Map.h"
#include "progress/Menu.h"
#include "progress/Menu1.h"
#include "progress/Menu2.h"
#include "progress/Menu3.h"
#include "progress/ReturnZone.h"
#include "progress/o.h"

namespace triada {

void registerProgressTypes(TypeRegistry& r) {
    o::describe(r);
    Map::describe(r);
    Menu::describe(r);
    Menu1::describe(r);
    Menu2::describe(r);
    Menu3::describe(r);
    // One call adds three types, one for each row of kReturnZoneKinds.
    ReturnZone::describeAll(r);
}

} // namespace triada
