#include "economy/shops/shop2.h"

#include "platform/prefs/PreferencesStore.h"
#include "shared/LevelHero.h"

namespace triada {

void shop2::start() { art->level() = prefs().getInt("Level", art->level()); }

void shop2::describe(TypeRegistry& r) {
    r.add<shop2>("shop2", [](TypeRegistry::Builder<shop2>& b) { b.field("art", &shop2::art); });
}

} // namespace triada
