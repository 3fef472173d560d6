#pragma once

namespace triada {

class TypeRegistry;

// Registers the slugs, the flyers and the flyers' shot.
void registerSlugFlyerTypes(TypeRegistry& r);

} // namespace triada
