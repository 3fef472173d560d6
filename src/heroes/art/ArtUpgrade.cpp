#include "heroes/art/ArtUpgrade.h"

#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "heroes/art/ArtScript.h"
#include "platform/core/GameObject.h"

namespace triada {

namespace {
using S = ArtUpgrade::Stat;
constexpr std::array<ArtUpgrade::Row, 10> kRows = {{
    {S::Health, {{{3, 0, 50, 150}, {3, 1, 50, 250}}}},
    {S::Shield, {{{5, 0, 250, 850}, {5, 1, 250, 1300}}}},
    {S::Damage, {{{8, 0, 10, 40}, {8, 1, 10, 60}}}},
    {S::UnlockWeaponSwitch, {{{11, 0, 0, 0}, {11, 0, 0, 0}}}},
    {S::Rounds, {{{13, 0, 7, 14}, {13, 1, 7, 24}}}},
    {S::Health, {{{15, 0, 200, 350}, {15, 1, 200, 475}}}},
    {S::Shield, {{{17, 0, 375, 1225}, {17, 1, 375, 1675}}}},
    {S::UnlockJetBoots, {{{21, 0, 0, 0}, {21, 0, 0, 0}}}},
    {S::Health, {{{25, 0, 125, 475}, {25, 1, 150, 575}}}},
    {S::Shield, {{{28, 0, 275, 1500}, {17, 1, 275, 1950}}}},
}};
} // namespace

void ArtUpgrade::apply(ArtScript& art) {
    for (const Row& row : kRows) {
        if (row.stat == S::UnlockWeaponSwitch || row.stat == S::UnlockJetBoots) {
            if (art.Level < row.branches[0].fromLevel) continue;
            Ref<GameObject>& button = row.stat == S::UnlockWeaponSwitch ? art.Replbtn : art.JB2;
            button->setActive(true);
            continue;
        }
        int flag = boostFlag(art, row.stat);
        for (const Branch& br : row.branches) {
            if (art.Level >= br.fromLevel && flag == br.flag && allBelow(art, row.stat, br.cap)) {
                add(art, row.stat, br.add);
                break;
            }
        }
    }
}

int ArtUpgrade::boostFlag(const ArtScript& art, Stat stat) {
    switch (stat) {
    case S::Health:
        return art.shop->timerRunnin1;
    case S::Shield:
        return art.shop->timerRunnin2;
    case S::Damage:
        return art.shop->timerRunnin;
    case S::Rounds:
        return art.shop1->timerRunnin4;
    default:
        return -1;
    }
}

bool ArtUpgrade::allBelow(const ArtScript& art, Stat stat, float cap) {
    switch (stat) {
    case S::Health:
        return art.health < cap && art.startHealth < cap && art.startHealth1 < cap;
    case S::Shield:
        return art.shield1 < cap && art.startShield < cap && art.startShield1 < cap;
    case S::Damage:
        return art.da1mage < cap;
    case S::Rounds:
        return art.bullet11 < cap && art.startBullet < cap && art.startBullet1 < cap;
    default:
        return false;
    }
}

void ArtUpgrade::add(ArtScript& art, Stat stat, int n) {
    float f = static_cast<float>(n);
    switch (stat) {
    case S::Health:
        art.health += n;
        art.startHealth += f;
        art.startHealth1 += n;
        break;
    case S::Shield:
        art.shield1 += f;
        art.startShield += f;
        art.startShield1 += f;
        break;
    case S::Damage:
        art.da1mage += n;
        break;
    case S::Rounds:
        art.bullet11 += n;
        art.startBullet += f;
        art.startBullet1 += n;
        break;
    default:
        break;
    }
}

} // namespace triada
