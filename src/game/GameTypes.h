#pragma once

namespace triada {

class TypeRegistry;

// Registers every type that scene data can name: the engine's components and the game's
// behaviours.
void registerAllTypes(TypeRegistry& r);

} // namespace triada
