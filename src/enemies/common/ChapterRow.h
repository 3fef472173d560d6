#pragma once

#include "heroes/art/ArtScript.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace triada {

class Engine;
class PreferencesStore;

// What an enemy of one chapter needs of that chapter's hero, one row per chapter. An enemy
// family is a template over the row (GroundEnemy<ArtChapter> is `Enemy`, ...):
//
//   Row::Hero            the hero behaviour bound to, found on the object tagged "Player"
//   Row::Health          int, or float in the Fill chapter
//   Row::kHeroField      the name of the enemy's scene field holding the hero ("art", "Kira", "Fill")
//   Row::kIceAndPoison   whether the chapter's enemies take ice and poison hits (Fill)
//   Row::level(h)        the hero level field (Level, Lev, Levelf)
//   Row::dead(h)         the dead flag (death, death1, death)
//   Row::stealth(h)      Kira's stealth; false elsewhere
//   Row::kills(h), Row::guardianKills(h)   ScorE and ScorEGuardian
//   Row::creditHit(e, h) the experience an accepted projectile hit pays the hero: none for Art
//                        (Art earns its own), 1 for Kira and 4 for Fill through their chains;
//                        the counters are stored at once, since the hero reloads them
//   Row::loadCounters / storeCounters   the hero's experience counters in the store, which
//                        the Kira and Fill enemies keep because their hits credit the hero
//
// `findHero<Row>(self)` binds the hero of the scene.
struct ArtChapter {
    using Hero = ArtScript;
    using Health = int;
    static constexpr int kNumber = 1;
    static constexpr const char* kHeroField = "art";
    static constexpr bool kIceAndPoison = false;

    static int level(const Hero& h) { return h.Level; }
    static bool dead(const Hero& h) { return h.death; }
    static bool stealth(const Hero&) { return false; }
    static bool celebrating(const Hero& h) { return h.newlevel; }
    static int& kills(Hero& h) { return h.ScorE; }
    static int& guardianKills(Hero& h) { return h.ScorEGuardian; }
    static void creditHit(Engine&, Hero&) {}
    static void loadCounters(PreferencesStore&, Hero&) {}
    static void storeCounters(PreferencesStore&, const Hero&) {}
};

struct KiraChapter {
    using Hero = KiraScript;
    using Health = int;
    static constexpr int kNumber = 2;
    static constexpr const char* kHeroField = "Kira";
    static constexpr bool kIceAndPoison = false;
    static constexpr int kHitGain = 1;

    static int level(const Hero& h) { return h.Lev; }
    static bool dead(const Hero& h) { return h.death1; }
    static bool stealth(const Hero& h) { return h.stealth; }
    static bool celebrating(const Hero& h) { return h.newlevel; }
    static int& kills(Hero& h) { return h.ScorE; }
    static int& guardianKills(Hero& h) { return h.ScorEGuardian; }
    static void creditHit(Engine& e, Hero& h, int upTo = ExperienceTable::kKiraLastLevel);
    static void loadCounters(PreferencesStore& p, Hero& h);
    static void storeCounters(PreferencesStore& p, const Hero& h);
};

struct FillChapter {
    using Hero = FillScript;
    using Health = float;
    static constexpr int kNumber = 3;
    static constexpr const char* kHeroField = "Fill";
    static constexpr bool kIceAndPoison = true;
    static constexpr int kHitGain = 4;

    static int level(const Hero& h) { return h.Levelf; }
    static bool dead(const Hero& h) { return h.death; }
    static bool stealth(const Hero&) { return false; }
    static bool celebrating(const Hero& h) { return h.newlevel; }
    static int& kills(Hero& h) { return h.ScorE; }
    static int& guardianKills(Hero& h) { return h.ScorEGuardian; }
    static void creditHit(Engine& e, Hero& h);
    static void loadCounters(PreferencesStore& p, Hero& h);
    static void storeCounters(PreferencesStore& p, const Hero& h);
};

// The chapter's hero behaviour on the active object tagged "Player", or null.
template <class Row> typename Row::Hero* findHero(const Behaviour& self) {
    GameObject* player = self.findWithTag("Player");
    return player ? player->getComponent<typename Row::Hero>() : nullptr;
}

} // namespace triada
