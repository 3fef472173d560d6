#pragma once

namespace triada {

class TypeRegistry;

// Registers the slugs, the flyers, the flyers' shot and the burst they leave.
void registerSlugFlyerTypes(TypeRegistry& r);

} // namespace triada
