#include "shared/wallets/Money.h"

namespace triada {

const WalletKind Money::kKind{"Money", "Money", "MoneyTxT"};

} // namespace triada
