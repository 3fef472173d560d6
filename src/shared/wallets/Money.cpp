/*
 * Ties a wallet to the coin key, tag and display, and registers its counter as "money".
 */
#include "shared/wallets/Money.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind Money::kKind{save_keys::kCoins, "Money", "MoneyTxT"};

void Money::describe(TypeRegistry& r) {
    r.add<Money>("Money", [](TypeRegistry::Builder<Money>& b) { b.field("money", &Money::money); });
}

} // namespace triada
