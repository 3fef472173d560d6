#pragma once

#include "arena/ArtArenaRaises.h"
#include "heroes/art/ArtShopBoosts.h"
#include "heroes/common/BlowTables.h"

#include <algorithm>

namespace triada {

// The most one arena hero can deal to another in one blow, and how quickly its blows may come,
// from the heroes' own tables with every boost and upgrade in force. The victim's owner and the
// room server both refuse a hit beyond them.
struct ArenaBlows {
    // Art's swing: the arena start bonus on a low stored damage and every damage boost of the
    // coin shops, then the Damage rows, which add while the damage is below a branch's cap; the
    // ultimate strikes several swings at once.
    static constexpr int strongestArtBlow() {
        int swing = ArtBlowTable::kDamageBelow - 1 + ArtBlowTable::kDamageBonus + ArtShopBoosts::damageInForce();
        for (const ArtUpgrade::Row& row : ArtArenaRaises::kRows)
            if (row.stat == ArtUpgrade::Stat::Damage)
                for (const ArtUpgrade::Branch& b : row.branches)
                    swing = std::max(swing, static_cast<int>(b.cap) + b.add - 1);
        return swing * ArtBlowTable::kUltimateFactor;
    }
    // Kira's shot with every boost on, at the gun upgrade that gives the most.
    static constexpr int strongestKiraShot() {
        int best = 0;
        for (int skill = 0; skill <= KiraShotDamage::kSkillTop; ++skill) {
            KiraShotDamage::Boosts all{KiraShotDamage::kLevelBonusFrom, 1, skill, true, 2};
            best = std::max(best, KiraShotDamage::of(KiraShotDamage::kBase, all));
        }
        return best;
    }
    static constexpr int strongest() { return std::max(strongestArtBlow(), strongestKiraShot()); }

    // Hits a second from one attacker: Kira's gun, or Art's swing reaching every other member.
    static constexpr double perSecond(int otherMembers) {
        return std::max(1.0 / KiraShotDamage::kShotPeriod, otherMembers / double(ArtBlowTable::kAttackReload));
    }
    // Hits held up behind a lost one on the reliable channel arrive together with it.
    static constexpr double kLateDelivery = 2.0;
    // Hits that may arrive at once: a swing across every other member, the shots in flight and
    // those sent while the channel was held up.
    static constexpr double burst(int otherMembers) {
        return otherMembers + perSecond(otherMembers) * (KiraShotDamage::kLifetime + kLateDelivery);
    }
};

} // namespace triada
