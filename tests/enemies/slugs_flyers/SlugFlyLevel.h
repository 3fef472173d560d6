#pragma once

#include "support/GameFixture.h"

#include "shared/LevelHero.h"

#include <string>

namespace triada {
class SmallEnemy;
}

namespace triada::testing {

// One member of the slug and flyer families as the tests see it.
struct Kind {
    const char* name;
    Chapter chapter;
    bool flyer;
};
inline constexpr Kind kKinds[] = {
    {"Slugs", Chapter::Art, false},   {"Slugs1", Chapter::Kira, false},   {"Slugs3", Chapter::Fill, false},
    {"EnemyFly", Chapter::Art, true}, {"EnemyFly1", Chapter::Kira, true}, {"EnemyFly3", Chapter::Fill, true},
};
inline std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return info.param.name;
}

// The shipped first level of a chapter with its hero, emptied of enemies; members are spawned
// from their shipped templates.
class SlugFlyLevel : public GameFixture {
protected:
    static constexpr float kGroundTop = -3.25f;

    // Loads the chapter's level with the hero at `heroLevel` and runs its first frame.
    void play(Chapter chapter, int heroLevel = 1);
    // An enemy of `kind` from its template at (x, y); it starts on the next frame.
    SmallEnemy& spawn(const std::string& kind, float x, float y);
    // A slug standing on the ground or a flyer in the air, at x.
    SmallEnemy& spawnAt(const Kind& kind, float x);

    GameObject& hero();
    void moveHero(float x);
    int heroHealth();
    int kills();
    int heroLevel();
    // The hero's first experience counter ("sc", "scf"; Art's "score").
    int firstCounter();
    int count(const std::string& name);

    Chapter chapter_ = Chapter::Art;
};

} // namespace triada::testing
