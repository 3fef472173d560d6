/*
 * Plays the two arena enemies against a real hero in their own scenes and checks strikes, shields,
 * damage and kill credit. A test enters an arena, which gives it the hero, then moves the hero or
 * changes public fields to set up a situation and steps frames. Health and counters are read just
 * before the action and compared as differences, so the scenes' own starting values do not matter.
 */
#include "arena/ArenaArtHero.h"
#include "arena/ArenaKiraHero.h"
#include "arena/ArtArenaFoe.h"
#include "arena/KiraArenaFoe.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace triada::testing {
namespace {

// An arena played alone: the hero made by the manager stays on this client.
class ArenaEnemyTest : public GameFixture {
protected:
    // The preference is stored before the scene loads, so that it is in place when the manager
    // makes the hero during the 30 frames.
    template <class Hero> Hero& enter(const std::string& arena, int orValue) {
        prefs.setInt("Or", orValue);
        loadScene(arena);
        frames(30);
        Hero* hero = engine.world().findBehaviour<Hero>();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    template <class E> E& enemy() { return *obj("Enemy")->getComponent<E>(); }
    // The hero `dx` from the enemy along x.
    void stand(NetHero& hero, float dx) {
        Vec3 e = obj("Enemy")->transform().position();
        hero.transform().setPosition(Vec3(e.x + dx, e.y, 0));
    }
};

TEST_F(ArenaEnemyTest, Enem1FindsTheLaterHeroStrikesItAndFacesByScale) {
    ArenaArtHero& hero = enter<ArenaArtHero>("Arcades", 0);
    ArtArenaFoe& foe = enemy<ArtArenaFoe>();
    EXPECT_EQ(foe.target(), &hero);
    int full = hero.health;
    stand(hero, -2.5f);
    // Stops at the first loss of health, so the waits below count from the strike itself.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 && hero.health == full; ++i) frames(1);
        return hero.health == full - foe.damage;
    }());
    EXPECT_LT(obj("Enemy")->transform().localScale().x, 0) << "it chased the hero to its left";
    // Struck once; the next strike waits 2 s.
    frames(50);
    EXPECT_EQ(hero.health, full - foe.damage);
    frames(60);
    EXPECT_LE(hero.health, full - 2 * foe.damage);
}

TEST_F(ArenaEnemyTest, AOneStrikeEnem1StrikesOnceAndItsShieldDoesNotStopTheMelee) {
    ArenaArtHero& hero = enter<ArenaArtHero>("Arcades", 0);
    hero.Level = 20;
    ArtArenaFoe& foe = enemy<ArtArenaFoe>();
    // With Other at 1 the foe lands a single strike, however long the hero stays near: 300 frames
    // cost one foe.damage.
    foe.Other = 1;
    int placed = foe.health;
    frames(5); // the hero's own level raises settle first
    int full = hero.health;
    stand(hero, 1.0f);
    frames(300);
    EXPECT_EQ(hero.health, full - foe.damage);
    EXPECT_EQ(foe.health, placed) << "not grown at hero level 20";
    foe.shield = true;
    // With the shield up, 40 points of TakeDamage cost 20 health, whereas TakeDamage1 is blocked
    // entirely.
    foe.TakeDamage(40);
    EXPECT_EQ(foe.health, placed - 20);
    foe.TakeDamage1(1000);
    EXPECT_EQ(foe.health, placed - 20) << "the shield stops a projectile";
    foe.shield = false;
    foe.TakeDamage1(1000);
    EXPECT_TRUE(foe.Death);
}

TEST_F(ArenaEnemyTest, Enem2HitsCreditKiraUpToLevel8AndEveryHitOnADyingOneCountsAKill) {
    ArenaKiraHero& hero = enter<ArenaKiraHero>("Arcades 1", 1);
    KiraArenaFoe& foe = enemy<KiraArenaFoe>();
    frames(1);
    // A raised shield would stop TakeDamage1, and the hit has to land to be credited.
    foe.shield = false;
    int before = hero.counters[0];
    foe.TakeDamage1(10);
    EXPECT_EQ(hero.counters[0], before + 1);

    hero.Lev = 9;
    hero.counters[0] = 20; // level 1 done: its rung no longer pulls the hero back
    int at9[ArenaKiraHero::kCounters];
    std::copy(hero.counters.begin(), hero.counters.end(), at9);
    foe.TakeDamage1(10);
    EXPECT_TRUE(std::equal(hero.counters.begin(), hero.counters.end(), at9)) << "no experience from level 9";

    int kills = hero.ScorE;
    // Exactly the remaining health, so this hit kills. The next one finds the foe dying and counts
    // again despite the shield, which makes two.
    foe.TakeDamage1(foe.health);
    foe.shield = true;
    foe.TakeDamage1(5);
    EXPECT_EQ(hero.ScorE, kills + 2);
    frames(30);
    EXPECT_EQ(obj("Enemy"), nullptr) << "removed 0.5 s after its death";
}

} // namespace
} // namespace triada::testing
