#pragma once

namespace triada {

class TypeRegistry;

// The level and arena cameras and Flip.
void registerCameraTypes(TypeRegistry& r);

} // namespace triada
