#pragma once

#include "shared/wallets/Wallet.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Tickets (the New Year event) held by the hero.
class TicketWallet : public Wallet {
public:
    static const WalletKind kKind;

    int Tike = 0;

    TicketWallet() : Wallet(kKind) {}
    int& counter() override { return Tike; }

    static void describe(TypeRegistry& r);
};

} // namespace triada
