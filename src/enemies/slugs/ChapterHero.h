#pragma once

#include <optional>

namespace triada {

class ArtScript;
class Behaviour;
class Engine;
class FillScript;
class GameObject;
class KillPayout;
class KiraScript;
class PreferencesStore;

enum class Chapter { Art, Kira, Fill };

// The hero a slug or flyer fights, whichever chapter it belongs to: at most one of the three is
// set, and each question goes to that chapter's row (ArtChapter, KiraChapter, FillChapter). The
// slug and flyer families are plain classes with a row of data per member, so they ask here
// rather than being templates over the chapter row.
struct ChapterHero {
    ArtScript* art = nullptr;
    KiraScript* Kira = nullptr;
    FillScript* Fill = nullptr;

    // The chapter's hero behaviour on `player`, if it carries one.
    static ChapterHero on(Chapter chapter, const GameObject* player);
    bool bound() const { return art || Kira || Fill; }

    int level() const;
    bool celebrating() const;
    bool dead() const;
    // The hero's melee hit point (every hero's TakeDamage).
    void TakeDamage(int damage) const;
    // The experience an accepted projectile hit pays (1 for Kira, 4 for Fill, nothing for Art),
    // walked up to hero level `upTo` when the member stops short of the chapter's chain.
    void creditHit(Engine& engine, std::optional<int> upTo) const;
    void loadCounters(PreferencesStore& prefs) const;
    void storeCounters(PreferencesStore& prefs) const;
    // Removes `self` and pays the hero a kill when `countsKill`; false when already paid.
    bool pay(KillPayout& payout, Behaviour& self, bool countsKill) const;
};

} // namespace triada
