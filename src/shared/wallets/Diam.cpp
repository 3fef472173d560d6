#include "shared/wallets/Diam.h"

namespace triada {

const WalletKind Diam::kKind{"diam", "diamond", "DiamondTxT"};

} // namespace triada
