/*
 * Ties a wallet to the diamond key, tag and display, and registers its counter as "diam".
 */
#include "shared/wallets/Diam.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind Diam::kKind{save_keys::kDiamonds, "diamond", "DiamondTxT"};

void Diam::describe(TypeRegistry& r) {
    r.add<Diam>("Diam", [](TypeRegistry::Builder<Diam>& b) { b.field("diam", &Diam::diam); });
}

} // namespace triada
