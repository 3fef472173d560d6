/*
 * Holds the level table of the Art hero and runs it through applyRows(), handing over the shop
 * flags and a callback that shows unlock buttons.
 */
#include "heroes/art/ArtUpgrade.h"

#include "economy/shops/BoostShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/art/ArtScript.h"
#include "platform/core/GameObject.h"

namespace triada {

namespace {
using S = ArtUpgrade::Stat;
// Columns are level, flag, amount and cap. The cap is tested before adding: at level 8 with flag
// 0, damage 35 becomes 45.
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
    // Order must match Stat, whose value indexes this array.
    std::array<int, 4> flags{art.shop->timerRunnin1, art.shop->timerRunnin2, art.shop->timerRunnin, art.shop1->timerRunnin4};
    applyRows(art, kRows, flags, [&art](Stat stat) {
        Ref<GameObject>& button = stat == S::UnlockWeaponSwitch ? art.Replbtn : art.JB2;
        button->setActive(true);
    });
}

} // namespace triada
