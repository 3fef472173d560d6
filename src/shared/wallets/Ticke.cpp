/*
 * Ties a wallet to the ticket key and tag; the null display name means no text.
 */
#include "shared/wallets/Ticke.h"

#include "platform/core/TypeBuilder.h"

namespace triada {

const WalletKind Ticke::kKind{save_keys::kTickets, "ticket", nullptr};

void Ticke::describe(TypeRegistry& r) {
    r.add<Ticke>("Ticke", [](TypeRegistry::Builder<Ticke>& b) { b.field("Tike", &Ticke::Tike); });
}

} // namespace triada
