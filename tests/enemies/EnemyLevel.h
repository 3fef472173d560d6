#pragma once

#include "support/GameFixture.h"

#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "enemies/ground/PlainArtFighter.h"
#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

#include <string>

namespace triada::testing {

// A shipped game level with its placed foes taken away: the tests put their own foes beside the
// hero, who stands still at the start (x = -6) unless a test moves it.
class EnemyLevel : public GameFixture {
protected:
    // Loads the level, removes its enemies and chests and runs the hero's first frame.
    void play(const std::string& level);
    GameObject& hero();
    Vec3 heroAt() { return hero().transform().position(); }
    // A foe of that kind from its template, `dx` right of the hero on the ground, patrolling
    // around a point `pointDx` right of where it stands. Its start comes with the next frame.
    GameObject& spawn(const std::string& kind, float dx, float pointDx = 0);
    template <class T> T& spawnAs(const std::string& kind, float dx, float pointDx = 0) {
        return *spawn(kind, dx, pointDx).getComponent<T>();
    }
    // Whether the object is still in the scene (not removed, not being removed).
    bool alive(const GameObject* o);
    // Runs frames for `seconds` of 0.02 s frames.
    void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5)); }

private:
    int spawned_ = 0;
};

// The three ground fighters as test rows: their level, kind and hero.
struct ArtFighter {
    using Fighter = ArtGroundFighter;
    using Hero = ArtScript;
    static constexpr const char* kLevel = "Art 1";
    static constexpr const char* kKind = "Enemy";
    static constexpr float kShotDeath = 0.7f;
    static int& health(Hero& h) { return h.health; }
    static int experience(const Hero& h) { return h.counters[0]; }
};
struct KiraFighter {
    using Fighter = KiraGroundFighter;
    using Hero = KiraScript;
    static constexpr const char* kLevel = "Kira 1";
    static constexpr const char* kKind = "Enemy1";
    static constexpr float kShotDeath = 0.7f;
    static int& health(Hero& h) { return h.healthk; }
    static int experience(const Hero& h) { return h.counters[0]; }
};
struct FillFighter {
    using Fighter = FillGroundFighter;
    using Hero = FillScript;
    static constexpr const char* kLevel = "Fill 1";
    static constexpr const char* kKind = "Enemy3";
    static constexpr float kShotDeath = 0.5f;
    static int& health(Hero& h) { return h.healthf; }
    static int experience(const Hero& h) { return h.counters[0]; }
};

} // namespace triada::testing
