#include "heroes/camera/Flip.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void Flip::update() {
    prefs().setFloat("Flipp1", Flipp1);
    prefs().setFloat("Flipp2", Flipp2);
}

void Flip::describe(TypeRegistry& r) {
    r.add<Flip>("Flip", [](TypeRegistry::Builder<Flip>& b) {
        b.field("Flipp1", &Flip::Flipp1).field("Flipp2", &Flip::Flipp2);
    });
}

} // namespace triada
