#pragma once

#include "platform/core/Behaviour.h"
#include "shared/HeroGauges.h"
#include "shared/HeroStat.h"

#include <optional>

namespace triada {

class GameObject;

// The three heroes, each with a chapter of its own; the arena has networked Art and Kira.
enum class Chapter { Art, Kira, Fill };

// What the rest of the game asks of a hero, whichever it is: the level heroes (ArtScript,
// KiraScript, FillScript) and the arena's networked ones (ArtScr1, KiraScr1). Each hero keeps
// its own field names (`Level`, `Lev`, `Levelf`; `death`, `death1`); these are views of them.
// The wallets stay components of their own beside the hero (Money, Diam, Ticke), found on the
// object tagged "Player": shop and map scenes carry them without any hero.
class Hero : public Behaviour {
public:
    virtual Chapter chapter() const = 0;

    // The hero level; shops and missions set it from the store.
    virtual int& level() = 0;
    // The dead flag.
    virtual bool& deathFlag() = 0;
    // The level-up celebration (`newlevel`): foes hold their strikes meanwhile.
    virtual bool celebrating() const = 0;
    virtual bool facesRight() const = 0;
    virtual bool grounded() const = 0;
    // The health: current value, its capacity twice and the shortfall of the last hit.
    virtual HeroStat healthStat() = 0;
    // Enemies beaten (`ScorE`).
    virtual int& kills() = 0;

    // A melee blow.
    virtual void TakeDamage(int damage) = 0;
    // The jump's speed (`jumpForce`).
    virtual float jumpSpeed() const = 0;
    // Sends the hero straight up at `speed`, in place of its run (the weapon switch's hop, a
    // ledge's lift); the next physics step restores the run.
    virtual void rise(float speed) = 0;
    // The jump buttons' jump: on the ground only, with the hero's jump sound.
    virtual void groundJump() = 0;
    // The experience a foe's accepted projectile hit pays, walked up to hero level `upTo` where a
    // foe stops short of the chain's end: none for Art (Art earns its own), 1 for Kira and 4 for
    // Fill. The level heroes store the counters at once: they reload them at the top of their frame.
    virtual void creditFoeHit(std::optional<int> upTo) { (void)upTo; }

    // What the player's HUD shows of the hero now; the HUD reads it once every update of the
    // frame has run.
    virtual HeroGauges gauges() = 0;
    // Whether the HUD on this screen is this hero's: not a Kira clone, not another player's
    // hero in the arena.
    virtual bool playedHere() const { return true; }

    bool dead() { return deathFlag(); }

    // The hero of `chapter` on `object`, if it carries one; `networked` picks the arena's.
    static Hero* on(const GameObject* object, Chapter chapter, bool networked);
    // Whether this is the arena's networked hero.
    virtual bool networked() const = 0;
};

} // namespace triada
