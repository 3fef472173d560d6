#pragma once

#include "economy/shops/UpgradeShop.h"

namespace triada {

class Text;

// Art's permanent upgrades: gun (0-8), melee attack (0-10) and magazine (0-5), each with the
// coin price of its next level. The hero and its bullets load the stored levels into it before
// reading them.
class ArtUpgrades : public UpgradeShop<ArtUpgrades, 3> {
public:
    static constexpr int kGunMax = 8;
    static constexpr int kAttackMax = 10;
    static constexpr int kBulletMax = 5;
    static const Rows kRows;

    Ref<Text> Damage1;
    int Skill = 0;
    Ref<Text> GunText;
    int Mon = 0;
    Ref<GameObject> GunText1;
    Ref<GameObject> GunButton;
    int Dam = 0;
    int SkillAttack = 0;
    Ref<Text> AttackText;
    int Mon1 = 0;
    Ref<GameObject> AttackText1;
    Ref<GameObject> AttackButton;
    int SkillBullet = 0;
    Ref<Text> BulletText;
    int Mon2 = 0;
    Ref<GameObject> BulletText1;
    Ref<GameObject> BulletButton;

    ArtUpgrades() : UpgradeShop(kRows) {}

    static void describe(TypeRegistry& r);

private:
    // Bar divisors of the three rows (their maximum levels), set on start.
    float FinishSkill = 0;
    float FinishSkill2 = 0;
    float FinishSkill3 = 0;
};

} // namespace triada
