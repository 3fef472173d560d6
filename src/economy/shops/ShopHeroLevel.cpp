#include "economy/shops/ShopHeroLevel.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"
#include "shared/LevelHero.h"

namespace triada {

void ShopHeroLevel::start() {
    art->level() = SavedProgress(prefs()).get(save_keys::kArtLevel, art->level());
}

void ShopHeroLevel::describe(TypeRegistry& r) {
    r.add<ShopHeroLevel>(
        "shop2", [](TypeRegistry::Builder<ShopHeroLevel>& b) { b.field("art", &ShopHeroLevel::art); });
}

} // namespace triada
