/*
 * Supplies the ticket key and tag to Wallet with no display, so the count is stored but not shown.
 */
#include "shared/wallets/TicketWallet.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind TicketWallet::kKind{save_keys::kTickets, "ticket", nullptr};

void TicketWallet::describe(TypeRegistry& r) {
    r.add<TicketWallet>("Ticke",
                        [](TypeRegistry::Builder<TicketWallet>& b) { b.field("Tike", &TicketWallet::Tike); });
}

} // namespace triada
