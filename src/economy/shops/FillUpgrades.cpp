/*
 * Binds six upgrade rows to their store keys, members and operation names, and registers the shop
 * under the data name Amplification3. The constructor hands the same kRows to the UpgradeShop base
 * that describe passes to describeRows, so instance and registration work from one table. Adding a
 * row means changing the table, the row count given to the base, the members and the field list
 * together.
 */
#include "economy/shops/FillUpgrades.h"

#include "economy/shops/UpgradeRises.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace triada {

using A = FillUpgrades;

// Entries are positional, so a level key must stay beside its level member and a price key beside
// its price member; swapping two of the same type would compile and mix up the stored values. The
// keys say Ball where the members say Bull, and the number pairs them: kFillBall3Skill goes with
// FSkillBull3. Being a static member, the table may point at the private FFinishSkill members.
const A::Rows A::kRows = {{
    {"GunFill", save_keys::kFillSkill, &A::FSkill, save_keys::kFillGunPrice, &A::FMon, kMax, "GunBar", "{0}",
     kTenLevelRises, &A::FGunText, &A::FGunText1, &A::FGunButton, &A::FFinishSkill},
    {"GunFillBull1", save_keys::kFillBall1Skill, &A::FSkillBull1, save_keys::kFillBall1Price, &A::FMonBull1,
     kMax, "GunBarBull1", "{0}", kTenLevelRises, &A::FGunTextBull1, &A::FGunText1Bull1, &A::FGunButtonBull1,
     &A::FFinishSkillBull1},
    {"GunFillBull2", save_keys::kFillBall2Skill, &A::FSkillBull2, save_keys::kFillBall2Price, &A::FMonBull2,
     kMax, "GunBarBull2", "{0}", kTenLevelRises, &A::FGunTextBull2, &A::FGunText1Bull2, &A::FGunButtonBull2,
     &A::FFinishSkillBull2},
    {"GunFillBull3", save_keys::kFillBall3Skill, &A::FSkillBull3, save_keys::kFillBall3Price, &A::FMonBull3,
     kMax, "GunBarBull3", "{0}", kTenLevelRises, &A::FGunTextBull3, &A::FGunText1Bull3, &A::FGunButtonBull3,
     &A::FFinishSkillBull3},
    {"GunFillBull4", save_keys::kFillBall4Skill, &A::FSkillBull4, save_keys::kFillBall4Price, &A::FMonBull4,
     kMax, "GunBarBull4", "{0}", kTenLevelRises, &A::FGunTextBull4, &A::FGunText1Bull4, &A::FGunButtonBull4,
     &A::FFinishSkillBull4},
    {"GunFillBull5", save_keys::kFillBall5Skill, &A::FSkillBull5, save_keys::kFillBall5Price, &A::FMonBull5,
     kMax, "GunBarBull5", "{0}", kTenLevelRises, &A::FGunTextBull5, &A::FGunText1Bull5, &A::FGunButtonBull5,
     &A::FFinishSkillBull5},
}};

void A::describe(TypeRegistry& r) {
    r.add<A>("Amplification3", [](TypeRegistry::Builder<A>& b) {
        // Five fields per row, in the order level, text, price, then the two objects: thirty in
        // all. The private FFinishSkill floats are not registered as fields.
        b.field("FSkill", &A::FSkill)
            .field("FGunText", &A::FGunText)
            .field("FMon", &A::FMon)
            .field("FGunText1", &A::FGunText1)
            .field("FGunButton", &A::FGunButton)
            .field("FSkillBull1", &A::FSkillBull1)
            .field("FGunTextBull1", &A::FGunTextBull1)
            .field("FMonBull1", &A::FMonBull1)
            .field("FGunText1Bull1", &A::FGunText1Bull1)
            .field("FGunButtonBull1", &A::FGunButtonBull1)
            .field("FSkillBull2", &A::FSkillBull2)
            .field("FGunTextBull2", &A::FGunTextBull2)
            .field("FMonBull2", &A::FMonBull2)
            .field("FGunText1Bull2", &A::FGunText1Bull2)
            .field("FGunButtonBull2", &A::FGunButtonBull2)
            .field("FSkillBull3", &A::FSkillBull3)
            .field("FGunTextBull3", &A::FGunTextBull3)
            .field("FMonBull3", &A::FMonBull3)
            .field("FGunText1Bull3", &A::FGunText1Bull3)
            .field("FGunButtonBull3", &A::FGunButtonBull3)
            .field("FSkillBull4", &A::FSkillBull4)
            .field("FGunTextBull4", &A::FGunTextBull4)
            .field("FMonBull4", &A::FMonBull4)
            .field("FGunText1Bull4", &A::FGunText1Bull4)
            .field("FGunButtonBull4", &A::FGunButtonBull4)
            .field("FSkillBull5", &A::FSkillBull5)
            .field("FGunTextBull5", &A::FGunTextBull5)
            .field("FMonBull5", &A::FMonBull5)
            .field("FGunText1Bull5", &A::FGunText1Bull5)
            .field("FGunButtonBull5", &A::FGunButtonBull5);
        // Takes the rows from the table, so a new row needs no further call here, though its
        // fields must still be declared above.
        describeRows(b, kRows);
    });
}

} // namespace triada
