#include "economy/wallets/WalletTypes.h"

#include "economy/wallets/ChancePickup.h"
#include "economy/wallets/CoinPickup.h"
#include "economy/wallets/DiamondPickup.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

namespace triada {

void registerWalletTypes(TypeRegistry& r) {
    CoinWallet::describe(r);
    DiamondWallet::describe(r);
    TicketWallet::describe(r);
    ChancePickup::describe(r);
    CoinPickup::describe(r);
    DiamondPickup::describe(r);
}

} // namespace triada
