#include "story_ui/ArenaHudChooser.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void ArenaHudChooser::start() {
    OR->Or = SavedProgress(prefs()).get(save_keys::kArenaHero, OR->Or);
    // Any choice other than Art (0) or Kira (1) leaves both HUDs as the scene set them.
    if (OR->Or == 1) {
        ArtCanvas->setActive(false);
        KiraCanvas->setActive(true);
    } else if (OR->Or == 0) {
        ArtCanvas->setActive(true);
        KiraCanvas->setActive(false);
    }
}

void ArenaHudChooser::describe(TypeRegistry& r) {
    r.add<ArenaHudChooser>("Canvas", [](TypeRegistry::Builder<ArenaHudChooser>& b) {
        b.field("OR", &ArenaHudChooser::OR)
            .field("ArtCanvas", &ArenaHudChooser::ArtCanvas)
            .field("KiraCanvas", &ArenaHudChooser::KiraCanvas);
    });
}

} // namespace triada
