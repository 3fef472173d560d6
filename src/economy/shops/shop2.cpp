#include "economy/shops/shop2.h"

#include "heroes/art/ArtScript.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void shop2::start() {
    art->Level = SavedProgress(prefs()).get(save_keys::kArtLevel, art->Level);
}

void shop2::describe(TypeRegistry& r) {
    r.add<shop2>("shop2", [](TypeRegistry::Builder<shop2>& b) { b.field("art", &shop2::art); });
}

} // namespace triada
