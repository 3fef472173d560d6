/*
 * Gathers the registration of the start timer, scene links, hero screens and return zones into one
 * call on the caller's registry.
 */
#include "progress/ProgressTypes.h"

#include "progress/HeroScreen.h"
#include "progress/ReturnZone.h"
#include "progress/SceneLinks.h"
#include "progress/StartSceneTimer.h"

namespace triada {

void registerProgressTypes(TypeRegistry& r) {
    StartSceneTimer::describe(r);
    SceneLinks::describe(r);
    registerHeroScreens(r);
    ReturnZone::describeAll(r);
}

} // namespace triada
