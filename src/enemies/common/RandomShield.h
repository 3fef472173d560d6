#pragma once

#include <cstdint>

namespace triada {

class Animator;
class Random;

// What a raised shield does to one kind of hit.
enum class ShieldStop : std::uint8_t {
    Never,      // the hit lands whatever the shield
    Always,     // the shield stops it
    UnlessOther // the shield stops it on a foe whose `Other` is 0
};

enum class ShieldHit : std::uint8_t {
    Melee, // TakeDamage
    Shot,  // TakeDamage1
    Cold   // the damage of an ice or poison hit (the state itself starts whatever the shield)
};

// Where the shields of the foes differ: one row a kind of foe (the rows are in the table below).
struct ShieldRow {
    bool otherKeepsItDown;   // a foe whose `Other` is set still draws but never raises it
    bool markedDropsAtStart; // a shield set in the scene drops at the start of a foe marked so
    ShieldStop melee;
    ShieldStop shot;
    ShieldStop cold;
};

// The shield a melee foe raises at random. From 5 s after its start the foe draws every 3 s;
// one draw in three raises the shield for 2 s, shown by the animator's "Shield" flag. The foe keeps
// the flag itself (its registered field `shield`) and names the operations RandomEvent (a draw)
// and OffShield (the drop), which call draw() and drop().
class RandomShield {
public:
    static constexpr float kFirstDraw = 5.0f;
    static constexpr float kDrawPeriod = 3.0f;
    static constexpr int kDraws = 3;
    static constexpr float kSeconds = 2.0f;

    explicit constexpr RandomShield(ShieldRow row) : row_(row) {}

    // On the foe's start: arms the draws; `marked` says whether the foe is marked for the row's
    // drop at start.
    template <class Foe> void start(Foe& foe, bool marked) const {
        foe.invokeRepeating(&Foe::RandomEvent, kFirstDraw, kDrawPeriod);
        if (row_.markedDropsAtStart && marked) foe.shield = false;
    }

    // One draw; a lucky one raises the shield and arms its drop.
    template <class Foe> void draw(Foe& foe, Animator* anim, int other) const {
        if (!lucky(foe.random(), other)) return;
        show(foe.shield, true, anim);
        foe.invoke(&Foe::OffShield, kSeconds);
    }

    template <class Foe> static void drop(Foe& foe, Animator* anim) { show(foe.shield, false, anim); }

    // Whether the shield, as it stands (`up`), stops this hit on a foe with that `Other`.
    bool stops(bool up, ShieldHit hit, int other = 0) const;

private:
    bool lucky(Random& random, int other) const;
    static void show(bool& shield, bool up, Animator* anim);

    ShieldRow row_;
};

// The table of the foes' shields, by the columns of ShieldRow: `Other` keeps it down, a marked foe
// drops it at its start, then what it stops of melee, shots and ice or poison.
// The ground fighter of the Art chapter (Enemy): marked by `Other` or `FatherFrost` set to 1.
inline constexpr RandomShield kArtFighterShield{
    {true, true, ShieldStop::Always, ShieldStop::Always, ShieldStop::Always}};
// The ground fighters of the Kira and Fill chapters (Enemy1, Enemy3; ice and poison reach Enemy3 only).
inline constexpr RandomShield kChapterFighterShield{
    {true, false, ShieldStop::Always, ShieldStop::Always, ShieldStop::Always}};
// The plain melee enemy of the Art chapter (Enemyy): no `Other`, no ice or poison.
inline constexpr RandomShield kPlainArtFighterShield{
    {false, false, ShieldStop::Always, ShieldStop::Always, ShieldStop::Never}};
// Father Frost's gun: its shield only keeps it from noticing the hero; marked by `Other` set to 1.
inline constexpr RandomShield kFatherFrostShield{
    {true, true, ShieldStop::Never, ShieldStop::Never, ShieldStop::Never}};
// The arenas' melee enemies (Enem1, Enem2): a one-strike enemy still raises it, but not against melee.
inline constexpr RandomShield kArenaFoeShield{
    {false, false, ShieldStop::UnlessOther, ShieldStop::Always, ShieldStop::Never}};

} // namespace triada
