#pragma once

namespace triada {

class TypeRegistry;

// The Kira and Fill heroes, their projectiles and the upgrade and diamond-shop holders they read.
void registerKiraFillTypes(TypeRegistry& r);

} // namespace triada
