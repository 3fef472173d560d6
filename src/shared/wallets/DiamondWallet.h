#pragma once

#include "shared/wallets/Wallet.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Diamonds held by the hero.
class DiamondWallet : public Wallet {
public:
    static const WalletKind kKind;

    int diam = 0;

    DiamondWallet() : Wallet(kKind) {}
    int& counter() override { return diam; }

    static void describe(TypeRegistry& r);
};

} // namespace triada
