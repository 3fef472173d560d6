/*
 * Checks the heroes' shop prices, shield, death and return, and level raises in arenas loaded as
 * real scenes. enter() stores the choice of hero, loads the arena and lets it run before a test
 * touches the hero. Preferences and the engine live as long as one test, so cases looped inside a
 * test share them, and each case sets the values it depends on.
 */
#include "arena/ArtScr1.h"
#include "arena/KiraScr1.h"
#include "economy/wallets/Money.h"
#include "platform/core/PointerDispatch.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace triada::testing {
namespace {

// An arena played alone: the hero made by the manager stays on this client.
class ArenaHeroTest : public GameFixture {
protected:
    // The 40 frames, 0.8 s, give the manager time to make the hero and let its starting values
    // settle, so tests read them without further steps.
    template <class Hero> Hero& enter(const std::string& arena, int orValue) {
        prefs.setInt("Or", orValue);
        loadScene(arena);
        frames(40);
        Hero* hero = engine.world().findBehaviour<Hero>();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    // Sends only Down or Up and no Click, so a button can be held across frames.
    void press(const std::string& name, bool down) {
        PointerEvent ev;
        dispatchPointer(*obj(name), down ? PointerPhase::Down : PointerPhase::Up, ev);
    }
};

TEST_F(ArenaHeroTest, CoinPricesOfTheArenaShops) {
    struct Case {
        int orValue;
        int coins;
        // Each price is tried one coin short and then exact: 84 and 85 for ArtScr1, 129 and 130
        // for KiraScr1. The failing case comes first, so no purchase by that hero precedes it.
        bool bought;
    } cases[] = {{0, 84, false}, {0, 85, true}, {1, 129, false}, {1, 130, true}};
    for (const Case& c : cases) {
        if (c.orValue == 0) {
            ArtScr1& art = enter<ArtScr1>("Arcades", 0);
            art.Money->money = c.coins;
            art.ButtonWave();
            EXPECT_EQ(art.waveUnlocked(), c.bought) << c.coins;
            EXPECT_EQ(art.Money->money, c.bought ? c.coins - 85 : c.coins);
        } else {
            KiraScr1& kira = enter<KiraScr1>("Arcades 1", 1);
            kira.Money->money = c.coins;
            kira.ButtonBullet1();
            EXPECT_EQ(kira.timer1Bullet1, c.bought ? 1 : 0) << c.coins;
        }
    }
}

TEST_F(ArenaHeroTest, AShieldHeldWhileWalkingStaysUpWithoutSpendingAndDropsOnRelease) {
    ArtScr1& art = enter<ArtScr1>("Arcades", 0);
    press("btnShield", true);
    frames(3);
    ASSERT_TRUE(art.shieldRaised());
    engine.input().overrideAxis("Horizontal", 1);
    frames(2);
    // Read two frames after walking starts, so anything spent before that does not count against
    // the comparison.
    int shield = art.shield1;
    int health = art.health;
    frames(5);
    EXPECT_TRUE(art.shieldRaised());
    EXPECT_EQ(art.shield1, shield) << "no shield spent while walking";
    art.TakeDamage(30);
    EXPECT_EQ(art.health, health) << "the raised shield blocks";
    press("btnShield", false);
    frames(2);
    EXPECT_FALSE(art.shieldRaised());
    art.TakeDamage(30);
    EXPECT_EQ(art.health, health - 30);
}

TEST_F(ArenaHeroTest, ADeathCountsOnceAndTheHeroIsBack5sLaterAtItsPointWithTheGameRunning) {
    ArtScr1& art = enter<ArtScr1>("Arcades", 0);
    Vec3 spawn = obj("ArtPoint")->transform().position();
    // Moved away from the spawn point, so that coming back to it can be told from never having
    // left.
    art.transform().setPosition(Vec3(9, spawn.y, 0));
    art.TakeDamage(art.health);
    ASSERT_TRUE(art.death);
    EXPECT_EQ(art.DeathCount, 1);
    EXPECT_FALSE(prefs.hasKey("ScorE"));
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the arena goes on: no death panel pausing the game";
    // 245 frames are 4.9 s, just short of the 5 s wait, and the next 10 reach 5.1 s.
    frames(245);
    EXPECT_TRUE(art.death);
    frames(10);
    EXPECT_FALSE(art.death);
    EXPECT_EQ(art.health, art.startHealth1);
    // The hero gets time to reach its point after coming back to life, so its position is checked
    // only now.
    frames(30);
    EXPECT_NEAR(art.transform().position().x, spawn.x, 0.05);
    EXPECT_EQ(prefs.getInt("DeathCount", 0), 1);
    // The first hit kills and the second lands on a hero already down, so the count goes from 1 to
    // 2 and not to 3.
    art.TakeDamage(1000);
    art.TakeDamage(1000);
    EXPECT_EQ(art.DeathCount, 2) << "a hero already down is not counted again";
}

TEST_F(ArenaHeroTest, LevelRaisesRunEveryFrameUpToTheCapOfTheBoostBranch) {
    struct Case {
        int healthBoost;
        int health;
    } cases[] = {{0, 275}, {1, 400}, {2, 100}};
    for (const Case& c : cases) {
        // Both values must be stored before enter(), as they shape the hero made there. Setting
        // them for each case also replaces what the case before left behind.
        prefs.setInt("Level", 16);
        prefs.setInt("timerRunnin1", c.healthBoost);
        ArtScr1& art = enter<ArtScr1>("Arcades", 0);
        EXPECT_EQ(art.health, c.health) << "health boost flag " << c.healthBoost;
        EXPECT_EQ(art.startHealth1, c.health);
        EXPECT_EQ(art.shield1, 850);
        EXPECT_EQ(art.da1mage, 40) << "20 from the stored damage, +10 twice";
    }
}

} // namespace
} // namespace triada::testing
