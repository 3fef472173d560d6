#pragma once

namespace triada {

class TypeRegistry;

// The boost shops, the diamond shops and Art's upgrade holder.
void registerShopTypes(TypeRegistry& r);

} // namespace triada
