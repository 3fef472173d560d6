#include "arena/ArenaArtHero.h"
#include "arena/ArenaKiraHero.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/RegenerationShop.h"
#include "heroes/projectiles/ArtShotgunRound.h"
#include "platform/core/Log.h"
#include "platform/core/PointerDispatch.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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
        bool bought;
    } cases[] = {{0, 84, false}, {0, 85, true}, {1, 129, false}, {1, 130, true}};
    for (const Case& c : cases) {
        if (c.orValue == 0) {
            ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
            art.Money->money = c.coins;
            art.ButtonWave();
            EXPECT_EQ(art.waveUnlocked(), c.bought) << c.coins;
            EXPECT_EQ(art.Money->money, c.bought ? c.coins - 85 : c.coins);
        } else {
            ArenaKiraHero& kira = enter<ArenaKiraHero>("Arcades 1", 1);
            kira.Money->money = c.coins;
            kira.ButtonBullet1();
            EXPECT_EQ(kira.timer1Bullet1, c.bought ? 1 : 0) << c.coins;
        }
    }
}

TEST_F(ArenaHeroTest, AShieldHeldWhileWalkingStaysUpWithoutSpendingAndDropsOnRelease) {
    ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
    press("btnShield", true);
    frames(3);
    ASSERT_TRUE(art.shieldRaised());
    engine.input().overrideAxis("Horizontal", 1);
    frames(2);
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
    ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
    Vec3 spawn = obj("ArtPoint")->transform().position();
    art.transform().setPosition(Vec3(9, spawn.y, 0));
    art.TakeDamage(art.health);
    ASSERT_TRUE(art.death);
    EXPECT_EQ(art.DeathCount, 1);
    EXPECT_FALSE(prefs.hasKey("ScorE"));
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the arena goes on: no death panel pausing the game";
    frames(245);
    EXPECT_TRUE(art.death);
    frames(10);
    EXPECT_FALSE(art.death);
    EXPECT_EQ(art.health, art.startHealth1);
    frames(30);
    EXPECT_NEAR(art.transform().position().x, spawn.x, 0.05);
    EXPECT_EQ(prefs.getInt("DeathCount", 0), 1);
    art.TakeDamage(1000);
    art.TakeDamage(1000);
    EXPECT_EQ(art.DeathCount, 2) << "a hero already down is not counted again";
}

TEST_F(ArenaHeroTest, LevelRaisesRunEveryFrameUpToTheCapOfTheBoostBranch) {
    // The timed health boost (flag 1) first adds its 100 on start, then picks the higher caps.
    struct Case {
        int healthBoost;
        int health;
    } cases[] = {{0, 275}, {1, 500}, {2, 100}};
    for (const Case& c : cases) {
        prefs.setInt("Level", 16);
        prefs.setInt("timerRunnin1", c.healthBoost);
        ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
        EXPECT_EQ(art.health, c.health) << "health boost flag " << c.healthBoost;
        EXPECT_EQ(art.startHealth1, c.health);
        EXPECT_EQ(art.shield1, 850);
        EXPECT_EQ(art.da1mage, 40) << "20 from the stored damage, +10 twice";
    }
}

// The coin shops' boosts read on start, each by its key and the flag value that puts it in force
// (1 timed, 2 bought for good): health, shield, damage and rounds of the Art hero.
TEST_F(ArenaHeroTest, ArtTakesEachShopBoostOnStart) {
    struct Case {
        const char* key;
        int flag;
        int health, shield, damage, rounds; // added to the hero without boosts
    } cases[] = {
        {"timerRunnin1", 1, 100, 0, 0, 0}, {"timerRunnin7", 2, 100, 0, 0, 0}, {"timerRunnin2", 1, 0, 450, 0, 0},
        {"timerRunnin8", 2, 0, 450, 0, 0}, {"timerRunnin", 1, 0, 0, 20, 0},   {"timerRunnin6", 2, 0, 0, 20, 0},
        {"timerRunnin4", 1, 0, 0, 0, 10},  {"timerRunnin9", 2, 0, 0, 0, 10},  {"timerRunnin7", 1, 0, 0, 0, 0},
        {"timerRunnin", 2, 0, 0, 0, 0},
    };
    ArenaArtHero& plain = enter<ArenaArtHero>("Arcades", 0);
    const int health = plain.health, shield = plain.shield1, damage = plain.da1mage, rounds = plain.bullet11;
    for (const Case& c : cases) {
        prefs.deleteAll();
        prefs.setInt(c.key, c.flag);
        ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
        const std::string what = std::string(c.key) + " = " + std::to_string(c.flag);
        EXPECT_EQ(art.health, health + c.health) << what;
        EXPECT_EQ(art.startHealth1, art.health) << what;
        EXPECT_EQ(art.shield1, shield + c.shield) << what;
        EXPECT_EQ(art.startShield1, art.shield1) << what;
        EXPECT_EQ(art.da1mage, damage + c.damage) << what;
        EXPECT_EQ(art.bullet11, rounds + c.rounds) << what;
        EXPECT_EQ(art.startBullet1, art.bullet11) << what;
    }
}

// Kira's timed health and energy boosts on start, and her level raises at Lev 3 (health) and 5
// (energy) up to the cap of the boost's branch.
TEST_F(ArenaHeroTest, KiraTakesHerShopBoostsAndLevelRaises) {
    struct Case {
        int lev, healthFlag, energyFlag;
        int health, energy;
    } cases[] = {
        {1, 0, 0, 100, 600}, {1, 1, 0, 200, 600}, {1, 0, 1, 100, 1050}, {4, 0, 0, 150, 600},
        {4, 1, 0, 250, 600}, {5, 0, 0, 150, 600}, {5, 0, 1, 150, 1050},
    };
    for (const Case& c : cases) {
        prefs.deleteAll();
        prefs.setInt("Lev", c.lev);
        prefs.setInt("timerRunnin1", c.healthFlag);
        prefs.setInt("timerRunnin2", c.energyFlag);
        ArenaKiraHero& kira = enter<ArenaKiraHero>("Arcades 1", 1);
        EXPECT_EQ(kira.healthk, c.health) << "Lev " << c.lev << ", health boost " << c.healthFlag;
        EXPECT_EQ(kira.startHealth1k, c.health);
        EXPECT_EQ(kira.energy1, c.energy) << "Lev " << c.lev << ", energy boost " << c.energyFlag;
        EXPECT_EQ(kira.startEnergy1, c.energy);
    }
    // Energy below the flag-0 cap grows by 150 a frame from Lev 5 until it reaches it.
    prefs.deleteAll();
    prefs.setInt("Lev", 5);
    ArenaKiraHero& kira = enter<ArenaKiraHero>("Arcades 1", 1);
    kira.energy1 = kira.startEnergy1 = 100;
    kira.startEnergy = 100;
    frames(1);
    EXPECT_EQ(kira.energy1, 250);
    frames(1);
    EXPECT_EQ(kira.energy1, 400);
    frames(3);
    EXPECT_EQ(kira.energy1, 400);
}

// With the diamond regeneration ability every frame of Art's arms a timer: a point of health
// back 17 s later while hurt and a point of shield 18 s later while spent, so both climb back
// to full from 17 s and 18 s after the loss, and never past it. Without the ability, nothing.
TEST_F(ArenaHeroTest, ArtRegeneratesWithTheDiamondAbility) {
    for (int ability : {1, 0}) {
        prefs.deleteAll();
        prefs.setInt("timerRunninDiamond3", ability);
        ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
        const int full = art.health;
        const int fullShield = art.shield1;
        art.TakeDamage(10);
        art.shield1 -= 3;
        frames(int(16.9 * 50));
        EXPECT_EQ(art.health, full - 10) << "not before 17 s";
        EXPECT_EQ(art.shield1, fullShield - 3);
        frames(int(1.0 * 50));
        EXPECT_EQ(art.health, ability ? full : full - 10) << "ability " << ability;
        EXPECT_EQ(art.shield1, fullShield - 3) << "not before 18 s";
        frames(int(1.0 * 50));
        EXPECT_EQ(art.shield1, ability ? fullShield : fullShield - 3) << "ability " << ability;
        frames(20 * 50);
        EXPECT_EQ(art.health, ability ? full : full - 10) << "never past full";
        EXPECT_EQ(art.shield1, ability ? fullShield : fullShield - 3);
    }
}

// Turned left, Art's rounds fly left; turned back, right again.
TEST_F(ArenaHeroTest, ArtsRoundsFlyTheWayTheHeroFaces) {
    ArenaArtHero& art = enter<ArenaArtHero>("Arcades", 0);
    auto lastRoundSpeed = [&] {
        float vx = 0;
        for (ArtShotgunRound* b : engine.world().findBehaviours<ArtShotgunRound>())
            if (b->rb && b != art.BL.tryGet()) vx = b->rb->velocity().x;
        return vx;
    };
    for (float axis : {-1.0f, 1.0f}) {
        engine.input().overrideAxis("Horizontal", axis);
        frames(3);
        engine.input().overrideAxis("Horizontal", 0);
        frames(80); // the gun has reloaded
        ASSERT_EQ(art.facesRight(), axis > 0);
        art.Shoot();
        frames(2);
        if (axis < 0)
            EXPECT_LT(lastRoundSpeed(), 0) << "facing left";
        else
            EXPECT_GT(lastRoundSpeed(), 0) << "facing right";
    }
}

// The arenas carry Art's diamond shop and Kira's on one object, Art's first: Kira takes her own
// and loads her flag into it, and Art's flag stays as it was.
TEST_F(ArenaHeroTest, KiraTakesHerOwnDiamondShopBesideArts) {
    for (const char* arena : {"Arcades", "Arcades 1"}) {
        SCOPED_TRACE(arena);
        prefs.deleteAll();
        prefs.setInt("timerRunninDiamondk", 1);
        enter<ArenaKiraHero>(arena, 1);
        const DiamondShop* kiras = DiamondShop::of(*obj("Diam"), kKiraDiamondShop);
        const DiamondShop* arts = DiamondShop::of(*obj("Diam"), kArtDiamondShop);
        ASSERT_TRUE(kiras && arts);
        EXPECT_EQ(kiras->abilityFlag, 1);
        EXPECT_EQ(arts->abilityFlag, 0);
        EXPECT_EQ(prefs.getInt("timerRunninDiamond", 0), 0);
    }
}

// The arena's diamond shops wait for the networked hero, made after the scene starts, and then
// work on its wallets; nothing warns.
TEST_F(ArenaHeroTest, TheDiamondShopsFindTheHeroWhenItComes) {
    for (const char* arena : {"Arcades", "Arcades 1"}) {
        std::vector<std::string> lines;
        Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
        prefs.deleteAll();
        prefs.setInt("diam", 12);
        prefs.setInt("Money", 3);
        loadScene(arena);
        frames(40);
        Log::setSink({});
        for (const std::string& line : lines) EXPECT_EQ(line.find("no hero tagged"), std::string::npos) << line;
        GameObject* hero = engine.world().findWithTag("Player");
        ASSERT_NE(hero, nullptr) << arena;
        ASSERT_NE(hero->getComponent<DiamondWallet>(), nullptr)
            << arena << ": the hero carries the diamond wallet";
        EXPECT_EQ(hero->getComponent<DiamondWallet>()->diam, 12);
        auto* shop = obj("Diam")->getComponent<RegenerationShop>();
        const MethodInfo* exchange = HeadlessGame::types().find("AllAbilites")->method("AddMoney1");
        ASSERT_TRUE(shop && exchange);
        exchange->call(*shop, 0);
        EXPECT_EQ(hero->getComponent<DiamondWallet>()->diam, 7) << arena;
        EXPECT_EQ(hero->getComponent<CoinWallet>()->money, 78) << arena;
    }
}

} // namespace
} // namespace triada::testing
