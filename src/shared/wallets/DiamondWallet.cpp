/*
 * Supplies the diamond store key, pickup tag and display name to Wallet, and registers the type
 * under "Diam".
 */
#include "shared/wallets/DiamondWallet.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind DiamondWallet::kKind{save_keys::kDiamonds, "diamond", "DiamondTxT"};

void DiamondWallet::describe(TypeRegistry& r) {
    r.add<DiamondWallet>(
        "Diam", [](TypeRegistry::Builder<DiamondWallet>& b) { b.field("diam", &DiamondWallet::diam); });
}

} // namespace triada
