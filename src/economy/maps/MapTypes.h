#pragma once

namespace triada {

class TypeRegistry;

// The chapter maps, the energy system and the advert refill.
void registerMapTypes(TypeRegistry& r);

} // namespace triada
