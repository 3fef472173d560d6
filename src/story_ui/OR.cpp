#include "story_ui/OR.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void OR::update() {
    prefs().setInt("Or", Or);
}

void OR::describe(TypeRegistry& r) {
    r.add<OR>("OR", [](TypeRegistry::Builder<OR>& b) { b.field("Or", &OR::Or); });
}

} // namespace triada
