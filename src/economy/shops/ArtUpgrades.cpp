/*
 * Describes three upgrade rows as data for the shared upgrade shop, which receives the table
 * through the constructor. Each row names the save keys for a level and its price, the members
 * holding them, the maximum, and the texts, button and divisor that belong to the row. describe
 * registers the fields and then the rows.
 */
#include "economy/shops/ArtUpgrades.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace triada {

using A = ArtUpgrades;

// The number list of a row has as many entries as its maximum: 8 for the gun, 10 for the attack
// and 5 for the bullet. Change both together.
const A::Rows A::kRows = {{
    {"Gun",
     save_keys::kArtGunSkill,
     &A::Skill,
     save_keys::kArtGunPrice,
     &A::Mon,
     kGunMax,
     "GunBar",
     "{0}",
     {20, 30, 40, 50, 60, 70, 80, 90},
     &A::GunText,
     &A::GunText1,
     &A::GunButton,
     &A::FinishSkill},
    {"Attack",
     save_keys::kArtAttackSkill,
     &A::SkillAttack,
     save_keys::kArtAttackPrice,
     &A::Mon1,
     kAttackMax,
     "AttackBar",
     "{0}",
     {10, 25, 35, 40, 50, 60, 70, 80, 90, 100},
     &A::AttackText,
     &A::AttackText1,
     &A::AttackButton,
     &A::FinishSkill2},
    {"Bullet",
     save_keys::kArtBulletSkill,
     &A::SkillBullet,
     save_keys::kArtBulletPrice,
     &A::Mon2,
     kBulletMax,
     "BulletBar",
     "{0}",
     {66, 88, 110, 132, 154},
     &A::BulletText,
     &A::BulletText1,
     &A::BulletButton,
     &A::FinishSkill3},
}};

void A::describe(TypeRegistry& r) {
    // Registered as "Amplification", so that name and not the class name identifies this type in
    // the registry.
    r.add<A>("Amplification", [](TypeRegistry::Builder<A>& b) {
        b.field("Damage1", &A::Damage1)
            .field("Skill", &A::Skill)
            .field("GunText", &A::GunText)
            .field("Mon", &A::Mon)
            .field("GunText1", &A::GunText1)
            .field("GunButton", &A::GunButton)
            .field("Dam", &A::Dam)
            .field("SkillAttack", &A::SkillAttack)
            .field("AttackText", &A::AttackText)
            .field("Mon1", &A::Mon1)
            .field("AttackText1", &A::AttackText1)
            .field("AttackButton", &A::AttackButton)
            .field("SkillBullet", &A::SkillBullet)
            .field("BulletText", &A::BulletText)
            .field("Mon2", &A::Mon2)
            .field("BulletText1", &A::BulletText1)
            .field("BulletButton", &A::BulletButton);
        describeRows(b, kRows);
    });
}

} // namespace triada
