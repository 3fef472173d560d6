/*
 * Writes two scene values to saved progress on each update, so a change to either field reaches
 * the store with the next update.
 */
#include "heroes/camera/Flip.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void Flip::update() {
    SavedProgress(prefs()).set(save_keys::kCameraFlip1, Flipp1);
    SavedProgress(prefs()).set(save_keys::kCameraFlip2, Flipp2);
}

void Flip::describe(TypeRegistry& r) {
    r.add<Flip>("Flip", [](TypeRegistry::Builder<Flip>& b) {
        b.field("Flipp1", &Flip::Flipp1).field("Flipp2", &Flip::Flipp2);
    });
}

} // namespace triada
