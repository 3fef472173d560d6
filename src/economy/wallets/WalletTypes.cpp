#include "economy/wallets/WalletTypes.h"

#include "shared/wallets/Diam.h"
#include "economy/wallets/DiamondScript.h"
#include "shared/wallets/Money.h"
#include "shared/wallets/Ticke.h"
#include "economy/wallets/diamonD1.h"
#include "economy/wallets/moneY1.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void registerWalletTypes(TypeRegistry& r) {
    Money::describe(r);
    Diam::describe(r);
    Ticke::describe(r);
    DiamondScript::describe(r);
    moneY1::describe(r);
    diamonD1::describe(r);
}

} // namespace triada
