/*
 * Passes the caller's registry to the static describe of both settings types in turn.
 */
#include "platform/settings/SettingsTypes.h"

#include "platform/settings/SettingsOpener.h"
#include "platform/settings/SettingsScreen.h"

namespace triada {

void registerSettingsTypes(TypeRegistry& r) {
    SettingsScreen::describe(r);
    SettingsOpener::describe(r);
}

} // namespace triada
