/*
 * Copies two fields into saved progress on each update. The behaviour is registered as "Flip", so
 * scene data has to use that name, not the class's.
 */
#include "heroes/camera/FlipStore.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void FlipStore::update() {
    SavedProgress(prefs()).set(save_keys::kCameraFlip1, Flipp1);
    SavedProgress(prefs()).set(save_keys::kCameraFlip2, Flipp2);
}

void FlipStore::describe(TypeRegistry& r) {
    r.add<FlipStore>("Flip", [](TypeRegistry::Builder<FlipStore>& b) {
        b.field("Flipp1", &FlipStore::Flipp1).field("Flipp2", &FlipStore::Flipp2);
    });
}

} // namespace triada
