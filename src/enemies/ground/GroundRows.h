#pragma once

#include "enemies/common/ChapterRow.h"
#include "enemies/common/RandomShield.h"

namespace triada {

// Where the three ground fighters differ, on top of their chapter's row. Each member's rules are
// the family's (GroundEnemy) except at these points.
struct ArtFighterRow : ArtChapter {
    static constexpr const char* kType = "Enemy";
    static constexpr float kSpeed = 0;         // code default of `speed`
    static constexpr float kMeleeDeath = 0.7f; // delay of DestroyEnemy after a killing melee hit
    static constexpr float kShotDeath = 0.7f;  // ... after a killing projectile hit
    static constexpr float kColdDeath = 0.7f;  // ... after a killing ice or poison hit
    static constexpr bool kMeleeSound = true;  // TakeDamage plays the hurt sound
    static constexpr bool kShotSound = false;  // TakeDamage1 plays it
    static constexpr bool kMeleeBonus = true;  // the attack upgrade adds to melee hits
    static constexpr bool kFly = true;         // `Fly` throws the body down on death
    static constexpr bool kClone = false;      // Kira's clone mode exists
    static constexpr bool kStrikesKira = true; // Attack1 exists
    static constexpr const RandomShield& kShield = kArtFighterShield;
    static constexpr int kGuardianAbove = 6; // hero level above which a guardian gets kGuardianHigh
    static constexpr int kGuardianLow = 2700;
    static constexpr int kGuardianHigh = 3700;

    // Chase does nothing while this holds.
    static bool ignores(Hero& h) { return h.dead(); }
    // The hero can be noticed (aggro).
    static bool noticeable(const Hero&) { return true; }
    // The give-up test once the hero is out of range.
    static bool givesUp(bool shield, Hero& h) { return !shield || h.dead(); }
    static void strike(Hero& h, int damage) { h.TakeDamage(damage); }
};

struct KiraFighterRow : KiraChapter {
    static constexpr const char* kType = "Enemy1";
    static constexpr float kSpeed = 4;
    static constexpr float kMeleeDeath = 0.7f;
    static constexpr float kShotDeath = 0.7f;
    static constexpr float kColdDeath = 0.7f;
    static constexpr bool kMeleeSound = false;
    static constexpr bool kShotSound = true;
    static constexpr bool kMeleeBonus = false;
    static constexpr bool kFly = false;
    static constexpr bool kClone = true;
    static constexpr bool kStrikesKira = true;
    static constexpr const RandomShield& kShield = kChapterFighterShield;
    static constexpr int kGuardianAbove = 4;
    static constexpr int kGuardianLow = 2300;
    static constexpr int kGuardianHigh = 3700;

    static bool ignores(Hero& h) { return h.dead() || h.stealthed(); }
    static bool noticeable(const Hero& h) { return !h.stealthed(); }
    static bool givesUp(bool shield, Hero& h) { return h.stealthed() || !shield || !h.dead(); }
    static void strike(Hero& h, int damage) { h.TakeDamage1(damage); }
};

struct FillFighterRow : FillChapter {
    static constexpr const char* kType = "Enemy3";
    static constexpr float kSpeed = 4;
    static constexpr float kMeleeDeath = 0.5f;
    static constexpr float kShotDeath = 0.5f;
    static constexpr float kColdDeath = 0.7f;
    static constexpr bool kMeleeSound = false;
    static constexpr bool kShotSound = true;
    static constexpr bool kMeleeBonus = false;
    static constexpr bool kFly = false;
    static constexpr bool kClone = false;
    static constexpr bool kStrikesKira = false;
    static constexpr const RandomShield& kShield = kChapterFighterShield;
    static constexpr int kGuardianAbove = 6;
    static constexpr int kGuardianLow = 2700;
    static constexpr int kGuardianHigh = 3700;

    static bool ignores(Hero& h) { return h.dead(); }
    static bool noticeable(const Hero&) { return true; }
    static bool givesUp(bool shield, Hero& h) { return !shield || !h.dead(); }
    static void strike(Hero& h, int damage) { h.TakeDamage(damage); }
};

} // namespace triada
