/*
 * Opens the settings screen from a template, warning when none is set, and registers the field and
 * method by name.
 */
#include "platform/settings/SettingsOpener.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void SettingsOpener::Open() {
    if (!screen) {
        Log::warning("object '" + gameObject().name() + "', SettingsOpener field 'screen': no template set");
        return;
    }
    // The check goes by name: an object found under the template's name counts as the open screen.
    if (find(screen.name())) return; // already open
    instantiate(screen, Vec3(0, 0, 0));
}

void SettingsOpener::describe(TypeRegistry& r) {
    r.add<SettingsOpener>("SettingsOpener", [](TypeRegistry::Builder<SettingsOpener>& b) {
        b.field("screen", &SettingsOpener::screen).method("Open", &SettingsOpener::Open);
    });
}

} // namespace triada
