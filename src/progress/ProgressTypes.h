#pragma once

namespace triada {

class TypeRegistry;

// The start-scene timer and the navigation behaviours.
void registerProgressTypes(TypeRegistry& r);

} // namespace triada
