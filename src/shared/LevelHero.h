#pragma once

#include "shared/Hero.h"

#include <optional>

namespace triada {

class Amplification;

// A hero of a chapter's game levels (ArtScript, KiraScript, FillScript): what its foes,
// pickups, checkpoints, missions and the level's panels ask of it beyond every hero's part.
class LevelHero : public Hero {
public:
    bool networked() const final { return false; }

    // A projectile or a strike that comes through the shield's side.
    virtual void TakeDamage1(int damage) = 0;
    // Kira's stealth: foes neither notice nor strike her.
    virtual bool stealthed() const { return false; }
    // Guardians beaten (`ScorEGuardian`).
    virtual int& guardianKills() = 0;

    // The experience a foe's accepted projectile hit pays: none for Art (Art earns its own),
    // 1 for Kira and 4 for Fill through their chains, walked up to hero level `upTo` where a
    // foe stops short of the chain's end. The counters are stored at once: the hero reloads
    // them at the top of its frame.
    virtual void creditFoeHit(std::optional<int> upTo) { (void)upTo; }
    // The counters foes credit, from and to the store (Kira's and Fill's foes keep them).
    virtual void loadFoeCredits() {}
    virtual void storeFoeCredits() {}

    // The experience the Krip ally's hits pay (Art only: the ally's hits credit Art through the
    // hero's own chain), and the counters the ally keeps in the store meanwhile.
    virtual void creditAllyHit(int gain) { (void)gain; }
    virtual void loadAllyCredits() {}
    virtual void storeAllyCredits() {}

    // A checkpoint: each stat below its capacity gets back what the hero recorded as spent.
    virtual void refillAtCheckpoint() = 0;
    // An advert's revival: alive again with the health the last hit took.
    void revive();

    // Art's attack upgrade holder, which some foes read for their melee bonus; null elsewhere.
    virtual Amplification* attackUpgrade() const { return nullptr; }

    // The level hero of `chapter` on `object`, if it carries one.
    static LevelHero* on(const GameObject* object, Chapter chapter);
};

} // namespace triada
