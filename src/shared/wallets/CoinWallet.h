#pragma once

#include "shared/wallets/Wallet.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Coins held by the hero.
class CoinWallet : public Wallet {
public:
    static const WalletKind kKind;

    int money = 0;

    CoinWallet() : Wallet(kKind) {}
    int& counter() override { return money; }

    static void describe(TypeRegistry& r);
};

} // namespace triada
