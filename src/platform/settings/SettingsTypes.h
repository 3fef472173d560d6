#pragma once

namespace triada {

class TypeRegistry;

// Registers SettingsScreen and SettingsOpener.
void registerSettingsTypes(TypeRegistry& r);

} // namespace triada
