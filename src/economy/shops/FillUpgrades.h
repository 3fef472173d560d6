#pragma once

#include "economy/shops/UpgradeShop.h"

namespace triada {

class Text;

// Fill's upgrades (0-10 each): the shot level shared by every ball, then one row per ball kind
// (fire, ice, poison, energy, ReZero), each with the coin price of its next level. In a game
// level each ball loads the stored levels it uses into it before reading them.
class FillUpgrades : public UpgradeShop<FillUpgrades, 6> {
public:
    static constexpr int kMax = 10;
    static const Rows kRows;

    int FSkill = 0;
    Ref<Text> FGunText;
    int FMon = 0;
    Ref<GameObject> FGunText1;
    Ref<GameObject> FGunButton;
    int FSkillBull1 = 0;
    Ref<Text> FGunTextBull1;
    int FMonBull1 = 0;
    Ref<GameObject> FGunText1Bull1;
    Ref<GameObject> FGunButtonBull1;
    int FSkillBull2 = 0;
    Ref<Text> FGunTextBull2;
    int FMonBull2 = 0;
    Ref<GameObject> FGunText1Bull2;
    Ref<GameObject> FGunButtonBull2;
    int FSkillBull3 = 0;
    Ref<Text> FGunTextBull3;
    int FMonBull3 = 0;
    Ref<GameObject> FGunText1Bull3;
    Ref<GameObject> FGunButtonBull3;
    int FSkillBull4 = 0;
    Ref<Text> FGunTextBull4;
    int FMonBull4 = 0;
    Ref<GameObject> FGunText1Bull4;
    Ref<GameObject> FGunButtonBull4;
    int FSkillBull5 = 0;
    Ref<Text> FGunTextBull5;
    int FMonBull5 = 0;
    Ref<GameObject> FGunText1Bull5;
    Ref<GameObject> FGunButtonBull5;

    FillUpgrades() : UpgradeShop(kRows) {}

    static void describe(TypeRegistry& r);

private:
    float FFinishSkill = 0;
    float FFinishSkillBull1 = 0;
    float FFinishSkillBull2 = 0;
    float FFinishSkillBull3 = 0;
    float FFinishSkillBull4 = 0;
    float FFinishSkillBull5 = 0;
};

} // namespace triada
