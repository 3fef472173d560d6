#pragma once

namespace triada {

class TypeRegistry;

// The missions panel, its open/close button and the badge; the generators; the New Year panel.
void registerMissionTypes(TypeRegistry& r);

} // namespace triada
