/*
 * Gives the shared Wallet logic its coin key, pickup tag and display name, and registers the type
 * as "Money".
 */
#include "shared/wallets/CoinWallet.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind CoinWallet::kKind{save_keys::kCoins, "Money", "MoneyTxT"};

void CoinWallet::describe(TypeRegistry& r) {
    r.add<CoinWallet>("Money",
                      [](TypeRegistry::Builder<CoinWallet>& b) { b.field("money", &CoinWallet::money); });
}

} // namespace triada
