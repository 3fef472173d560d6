#include "economy/shops/ShopTypes.h"

#include "economy/shops/AllAbilites.h"
#include "economy/shops/Amplification.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop3.h"
#include "economy/shops/Shop4.h"

namespace triada {

void registerShopTypes(TypeRegistry& r) {
    Shop::describe(r);
    Shop1::describe(r);
    Shop3::describe(r);
    Shop4::describe(r);
    DiamondShop::describe(r);
    AllAbilites::describe(r);
    Amplification::describe(r);
}

} // namespace triada
