#pragma once

namespace triada {

class TypeRegistry;

// The special foes' own behaviours: the Morgart figure, Father Frost's gun, the snowman spawner.
void registerRoleTypes(TypeRegistry& r);

} // namespace triada
