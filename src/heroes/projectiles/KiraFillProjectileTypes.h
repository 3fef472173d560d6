#pragma once

namespace triada {

class TypeRegistry;

// The Kira shot, Fill's five balls and the stand-alone shooter.
void registerKiraFillProjectileTypes(TypeRegistry& r);

} // namespace triada
