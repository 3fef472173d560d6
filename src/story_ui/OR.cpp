/*
 * Saves the field Or under the arena hero key on every update, and registers the type as "OR".
 */
#include "story_ui/OR.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void OR::update() {
    SavedProgress(prefs()).set(save_keys::kArenaHero, Or);
}

void OR::describe(TypeRegistry& r) {
    r.add<OR>("OR", [](TypeRegistry::Builder<OR>& b) { b.field("Or", &OR::Or); });
}

} // namespace triada
