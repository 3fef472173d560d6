#pragma once

namespace triada {

class TypeRegistry;

// The chapters' level controllers, their exits and the checkpoints.
void registerLevelTypes(TypeRegistry& r);

} // namespace triada
