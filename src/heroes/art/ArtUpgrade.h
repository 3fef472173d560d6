#pragma once

#include <array>
#include <span>

namespace triada {

class ArtScript;

// The Art hero's level raises, run once on start and on every frame of a level-up
// celebration. Each row adds its amount once per run while the hero level and the stat allow it,
// so repeated runs raise a stat step by step up to its cap. A row has two branches, tried in
// order: one for the coin-shop boost of that stat not running (flag 0), one for it running (flag
// 1); any other flag value passes neither. A stat is raised only while all of its copies are
// below the branch's cap.
class ArtUpgrade {
public:
    // Health: health, startHealth, startHealth1; Shield: shield1, startShield, startShield1;
    // Rounds: bullet11, startBullet, startBullet1; Damage: da1mage alone. Unlock rows show a
    // button instead.
    enum class Stat { Health, Shield, Damage, Rounds, UnlockWeaponSwitch, UnlockJetBoots };

    struct Branch {
        int fromLevel;
        int flag;
        int add;
        float cap;
    };
    struct Row {
        Stat stat;
        std::array<Branch, 2> branches; // unlock rows use branches[0].fromLevel only
    };

    static void apply(ArtScript& art);

    // The rows' run on any hero with Art's stat fields (the arena's Art too). `flags` are the
    // coin-shop boost flags of health, shield, damage and rounds; `unlock` shows the button of an
    // unlock row.
    template <class Hero, class Unlock>
    static void applyRows(Hero& h, std::span<const Row> rows, const std::array<int, 4>& flags, Unlock unlock) {
        for (const Row& row : rows) {
            if (row.stat == Stat::UnlockWeaponSwitch || row.stat == Stat::UnlockJetBoots) {
                if (h.Level >= row.branches[0].fromLevel) unlock(row.stat);
                continue;
            }
            int flag = flags[static_cast<size_t>(row.stat)];
            for (const Branch& br : row.branches) {
                if (h.Level >= br.fromLevel && flag == br.flag && allBelow(h, row.stat, br.cap)) {
                    add(h, row.stat, br.add);
                    break;
                }
            }
        }
    }

private:
    template <class Hero> static bool allBelow(const Hero& h, Stat stat, float cap) {
        auto below = [cap](auto... v) { return ((static_cast<float>(v) < cap) && ...); };
        switch (stat) {
        case Stat::Health: return below(h.health, h.startHealth, h.startHealth1);
        case Stat::Shield: return below(h.shield1, h.startShield, h.startShield1);
        case Stat::Damage: return below(h.da1mage);
        case Stat::Rounds: return below(h.bullet11, h.startBullet, h.startBullet1);
        default: return false;
        }
    }
    template <class Hero> static void add(Hero& h, Stat stat, int n) {
        auto raise = [n](auto&... v) { ((v += n), ...); };
        switch (stat) {
        case Stat::Health: return raise(h.health, h.startHealth, h.startHealth1);
        case Stat::Shield: return raise(h.shield1, h.startShield, h.startShield1);
        case Stat::Damage: return raise(h.da1mage);
        case Stat::Rounds: return raise(h.bullet11, h.startBullet, h.startBullet1);
        default: return;
        }
    }
};

} // namespace triada
