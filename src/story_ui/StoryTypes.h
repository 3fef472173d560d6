#pragma once

namespace triada {

class TypeRegistry;

// Dialogue, the egg hatching and the ambience behaviours.
void registerStoryTypes(TypeRegistry& r);

} // namespace triada
