#pragma once

namespace triada {

class TypeRegistry;

// The three wallets and the pickups.
void registerWalletTypes(TypeRegistry& r);

} // namespace triada
