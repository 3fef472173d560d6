/*
 * Registers the four information screens by passing the registry to each class's describe, which
 * reads that class's static layout.
 */
#include "story_ui/info/InfoTypes.h"

#include "story_ui/info/InfFill3.h"
#include "story_ui/info/Info.h"
#include "story_ui/info/Information.h"
#include "story_ui/info/Information2.h"

namespace triada {

void registerInfoTypes(TypeRegistry& r) {
    Information::describe(r);
    Information2::describe(r);
    Info::describe(r);
    InfFill3::describe(r);
}

} // namespace triada
