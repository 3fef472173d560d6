#include "story_ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void Canvas::start() {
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

void Canvas::describe(TypeRegistry& r) {
    r.add<Canvas>("Canvas", [](TypeRegistry::Builder<Canvas>& b) {
        b.field("OR", &Canvas::OR)
            .field("ArtCanvas", &Canvas::ArtCanvas)
            .field("KiraCanvas", &Canvas::KiraCanvas);
    });
}

} // namespace triada
