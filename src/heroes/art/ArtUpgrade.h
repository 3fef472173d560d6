#pragma once

#include <array>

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

private:
    static int boostFlag(const ArtScript& art, Stat stat);
    static bool allBelow(const ArtScript& art, Stat stat, float cap);
    static void add(ArtScript& art, Stat stat, int n);
};

} // namespace triada
