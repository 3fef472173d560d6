/*
 * Passes registration of the information screens on to registerInfoScreens, which supplies their
 * layouts.
 */
#include "story_ui/info/InfoTypes.h"

#include "story_ui/info/InfoScreen.h"

namespace triada {

void registerInfoTypes(TypeRegistry& r) {
    registerInfoScreens(r);
}

} // namespace triada
