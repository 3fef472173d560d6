#pragma once

#include "economy/shops/UpgradeShop.h"

namespace triada {

class Text;

// Kira's gun upgrade (0-10) and the coin price of its next level. In a game level the Kira
// bullets load the stored level ("KSkill") into it before they use it.
class KiraUpgrades : public UpgradeShop<KiraUpgrades, 1> {
public:
    static constexpr int kMax = 10;
    static const Rows kRows;

    int KSkill = 0;
    Ref<Text> KGunText;
    int KMon = 0;
    Ref<GameObject> KGunText1;
    Ref<GameObject> KGunButton;

    KiraUpgrades() : UpgradeShop(kRows) {}

    static void describe(TypeRegistry& r);

private:
    float KFinishSkill = 0;
};

} // namespace triada
