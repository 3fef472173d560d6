#pragma once

namespace triada {

class TypeRegistry;

// The in-level panels and the small HUD behaviours.
void registerStoryUiTypes(TypeRegistry& r);

} // namespace triada
