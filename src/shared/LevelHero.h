#pragma once

#include "shared/Hero.h"

namespace triada {

class ArtUpgrades;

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
    virtual ArtUpgrades* attackUpgrade() const { return nullptr; }

    // The level hero of `chapter` on `object`, if it carries one.
    static LevelHero* on(const GameObject* object, Chapter chapter);
};

} // namespace triada
