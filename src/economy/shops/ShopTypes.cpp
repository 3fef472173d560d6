#include "economy/shops/ShopTypes.h"

#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/ArtUpgrades.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/FillUpgrades.h"
#include "economy/shops/IdlePurchases.h"
#include "economy/shops/KiraUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "economy/shops/ShopHeroLevel.h"

namespace triada {

void registerShopTypes(TypeRegistry& r) {
    BoostShop::describe(r);
    RoundsShop::describe(r);
    ArtPermanentBoosts::describe(r);
    PermanentShotBoosts::describe(r);
    DiamondShop::describe(r);
    RegenerationShop::describe(r);
    IdlePurchases::describe(r);
    ShopHeroLevel::describe(r);
    ArtUpgrades::describe(r);
    KiraUpgrades::describe(r);
    FillUpgrades::describe(r);
}

} // namespace triada
