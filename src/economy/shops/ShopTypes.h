#pragma once

namespace triada {

class TypeRegistry;

// The boost shops, the diamond shops and the upgrade holders of the three heroes.
void registerShopTypes(TypeRegistry& r);

} // namespace triada
