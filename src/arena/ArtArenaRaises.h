#pragma once

#include "heroes/art/ArtUpgrade.h"

#include <array>

namespace triada {

// The arena's level raises of Art, run every frame: from a hero level, a stat grows while all
// its copies are below the cap of the branch its coin-shop boost picks (flag 0 not running, 1
// running). The room server reads them too, for the strongest blow a member may claim.
struct ArtArenaRaises {
    using S = ArtUpgrade::Stat;
    static constexpr std::array<ArtUpgrade::Row, 8> kRows = {{
        {S::Health, {{{3, 0, 50, 150}, {3, 1, 50, 250}}}},
        {S::Shield, {{{5, 0, 250, 850}, {5, 1, 250, 1300}}}},
        {S::Damage, {{{8, 0, 10, 40}, {8, 1, 10, 60}}}},
        {S::UnlockWeaponSwitch, {{{11, 0, 0, 0}, {11, 0, 0, 0}}}},
        {S::Rounds, {{{13, 0, 7, 14}, {13, 1, 7, 24}}}},
        {S::Health, {{{15, 0, 125, 275}, {15, 1, 125, 400}}}},
        {S::Shield, {{{17, 0, 275, 1125}, {17, 1, 275, 1575}}}},
        {S::UnlockJetBoots, {{{21, 0, 0, 0}, {21, 0, 0, 0}}}},
    }};
};

} // namespace triada
