#include "shared/wallets/Ticke.h"

namespace triada {

const WalletKind Ticke::kKind{"Tike", "ticket", nullptr};

} // namespace triada
