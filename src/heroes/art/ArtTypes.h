#pragma once

namespace triada {

class TypeRegistry;

// The Art hero, its shotgun round, the Krip ally and the shops and upgrades the hero reads.
void registerArtTypes(TypeRegistry& r);

} // namespace triada
