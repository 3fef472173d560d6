/*
 * Writes the current hero choice to the store on every update, so a change to Or is saved without
 * a separate call.
 */
#include "story_ui/ArenaHeroChoice.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void ArenaHeroChoice::update() {
    SavedProgress(prefs()).set(save_keys::kArenaHero, Or);
}

void ArenaHeroChoice::describe(TypeRegistry& r) {
    r.add<ArenaHeroChoice>(
        "OR", [](TypeRegistry::Builder<ArenaHeroChoice>& b) { b.field("Or", &ArenaHeroChoice::Or); });
}

} // namespace triada
