/*
 * Registers two integer boost flags under the data name DiamondShop1; no buy operation is bound
 * here.
 */
#include "economy/shops/DiamondShop1.h"

namespace triada {

void DiamondShop1::describe(TypeRegistry& r) {
    r.add<DiamondShop1>("DiamondShop1", [](TypeRegistry::Builder<DiamondShop1>& b) {
        b.field("timerRunninDiamondk", &DiamondShop1::timerRunninDiamondk)
            .field("timerRunninDiamond2k", &DiamondShop1::timerRunninDiamond2k);
    });
}

} // namespace triada
