#pragma once

namespace triada {

class TypeRegistry;

// The ability information screens of the three heroes.
void registerInfoTypes(TypeRegistry& r);

} // namespace triada
