/*
 * Gathers the registration of the shop and upgrade types in one call, so a caller needs only the
 * registry and none of the shop headers.
 */
#include "economy/shops/ShopTypes.h"

#include "economy/shops/AllAbilites.h"
#include "economy/shops/Amplification.h"
#include "economy/shops/Amplification1.h"
#include "economy/shops/Amplification3.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/DiamondShop1.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop3.h"
#include "economy/shops/Shop4.h"
#include "economy/shops/a.h"
#include "economy/shops/shop2.h"

namespace triada {

// Each describe adds its own type to the registry passed in. A new shop class needs a line here to
// be registered with the others.
void registerShopTypes(TypeRegistry& r) {
    Shop::describe(r);
    Shop1::describe(r);
    Shop3::describe(r);
    Shop4::describe(r);
    DiamondShop::describe(r);
    AllAbilites::describe(r);
    a::describe(r);
    shop2::describe(r);
    DiamondShop1::describe(r);
    Amplification::describe(r);
    Amplification1::describe(r);
    Amplification3::describe(r);
}

} // namespace triada
