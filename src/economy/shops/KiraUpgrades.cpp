/*
 * Defines a single upgrade row and registers its fields under the data name Amplification1, with
 * one table serving both the UpgradeShop base and the registration.
 */
#include "economy/shops/KiraUpgrades.h"

#include "economy/shops/UpgradeRises.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace triada {

using A = KiraUpgrades;

// Levels stop at kMax, 10; the level and its price have separate store keys.
const A::Rows A::kRows = {{
    {"Gun", save_keys::kKiraSkill, &A::KSkill, save_keys::kKiraGunPrice, &A::KMon, kMax, "GunBar", "{0}",
     kTenLevelRises, &A::KGunText, &A::KGunText1, &A::KGunButton, &A::KFinishSkill},
}};

void A::describe(TypeRegistry& r) {
    r.add<A>("Amplification1", [](TypeRegistry::Builder<A>& b) {
        b.field("KSkill", &A::KSkill)
            .field("KGunText", &A::KGunText)
            .field("KMon", &A::KMon)
            .field("KGunText1", &A::KGunText1)
            .field("KGunButton", &A::KGunButton);
        describeRows(b, kRows);
    });
}

} // namespace triada
