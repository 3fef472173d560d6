#include "economy/shops/shop2.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"
#include "shared/LevelHero.h"

namespace triada {

void shop2::start() { art->level() = SavedProgress(prefs()).get(save_keys::kArtLevel, art->level()); }

void shop2::describe(TypeRegistry& r) {
    r.add<shop2>("shop2", [](TypeRegistry::Builder<shop2>& b) { b.field("art", &shop2::art); });
}

} // namespace triada
