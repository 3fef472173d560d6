/*
 * Registers the in-level panels and HUD behaviours, some under names other than their class, such
 * as ArenaHeroChoice as "OR" and GameLevelPanels as "UIScript".
 */
#include "story_ui/StoryUiTypes.h"

#include "story_ui/ArenaHeroChoice.h"
#include "story_ui/ArenaHudChooser.h"
#include "story_ui/GameLevelPanels.h"
#include "story_ui/IgnoreUiRaycastWhenInactive.h"
#include "story_ui/InertHudMarker.h"
#include "story_ui/KripProgress.h"

namespace triada {

void registerStoryUiTypes(TypeRegistry& r) {
    GameLevelPanels::describe(r);
    ArenaHeroChoice::describe(r);
    ArenaHudChooser::describe(r);
    KripProgress::describe(r);
    IgnoreUiRaycastWhenInactive::describe(r);
    InertHudMarker::describe(r);
}

} // namespace triada
