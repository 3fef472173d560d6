/*
 * Tests Kira's abilities and how they share her state: speed burst, stealth, level raises, advert
 * unlocks, potions, damage and the choice of diamond shop. Starting values are set through the
 * `buildKira()` callback or the store, before the test runs its first frame, because level raises
 * and shop flags take effect from there. The abilities are then called directly, and counted
 * frames of 0.02 s move their timers. Some results appear at once, while others, such as stored
 * values, need a further frame.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "platform/physics/Rigidbody2D.h"
#include "shared/wallets/CoinWallet.h"

#include "ads/AdsManager.h"
#include "economy/shops/DiamondShop.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraBullet.h"
#include "platform/core/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "story_ui/GameLevelPanels.h"

namespace triada::testing {
namespace {

class KiraAbilities : public KiraFillLevel {};

// Art's diamond shop on "Diam" before Kira's, as one object may carry both.
class BesideArtsDiamondShop : public KiraFillLevel {
protected:
    // The list must be set before the level is built, and the constructor runs ahead of the test
    // body. Art's shop comes first, so a lookup that took the first shop on the object would pick
    // the wrong one.
    BesideArtsDiamondShop() { diamondShops = {"DiamondShop", "DiamondShop1"}; }
};

struct BurstCase {
    float base;
    float during;
    float after; // the end of the burst halves only a speed above 10
};

TEST_F(KiraAbilities, SpeedBurstDoublesAndHalvesOnlyAboveTen) {
    // 5 doubles to exactly 10, which is not above 10, so the end of the burst leaves it there. 6
    // doubles to 12 and is halved back to 6.
    const BurstCase cases[] = {{5, 10, 10}, {4, 8, 8}, {6, 12, 6}, {8, 16, 8}};
    for (const BurstCase& c : cases) {
        SCOPED_TRACE("base speed " + std::to_string(c.base));
        engine.world().removeScene();
        KiraScript& kira = buildKira([&](KiraScript& k) { k.speed = c.base; });
        frames(1);
        kira.Speed1();
        EXPECT_FLOAT_EQ(kira.speed, c.during);
        EXPECT_FLOAT_EQ(kira.tint().a, 203.0f / 255.0f);
        frames(26); // past 0.5 s
        EXPECT_FLOAT_EQ(kira.speed, c.after);
        EXPECT_FLOAT_EQ(kira.tint().a, 1.0f);
    }
}

TEST_F(KiraAbilities, SpeedBurstWaitsSevenSecondsAndShowsItsButtonOnlyWhenUnlocked) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.speed = 12; });
    frames(1);
    kira.Speed1();
    // 0.6 s is enough for the burst to end and bring 24 back to 12, but far too short for the wait
    // of seven seconds.
    frames(30);
    kira.Speed1(); // not ready yet: no second doubling
    EXPECT_FLOAT_EQ(kira.speed, 12);
    EXPECT_FALSE(obj("BtnSpeed")->activeSelf()); // locked: the frame never shows it
    // Together with the 30 frames above, this makes 360 frames, or 7.2 s since the burst.
    frames(330);
    EXPECT_TRUE(kira.burstReady());
    kira.Speed1();
    EXPECT_FLOAT_EQ(kira.speed, 24);
}

TEST_F(KiraAbilities, DiamondAbilityShowsTheSpeedButtonWhileTheBurstIsReady) {
    prefs.setInt("timerRunninDiamondk", 1);
    KiraScript& kira = buildKira();
    frames(2);
    EXPECT_TRUE(obj("BtnSpeed")->activeSelf());
    kira.Speed1();
    frames(1);
    EXPECT_FALSE(obj("BtnSpeed")->activeSelf());
}

TEST_F(KiraAbilities, BurstDuringStealthKeepsTheStealthTransparency) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.speed = 12; });
    frames(1);
    kira.Stealth();
    kira.Speed1();
    frames(30);
    EXPECT_FLOAT_EQ(kira.speed, 12);
    // The burst has its own transparency of 203/255 and normally ends at 1. While stealth is on,
    // its end must leave the 114/255 of stealth alone.
    EXPECT_FLOAT_EQ(kira.tint().a, 114.0f / 255.0f);
    EXPECT_TRUE(kira.stealth);
}

// The countdown text shows whole seconds, an exact half going to the even neighbour.
TEST_F(KiraAbilities, StealthCountdownRoundsHalfToEven) {
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2"}, {3.5f, "4"}, {2.4f, "2"}, {0.5f, "0"}, {15, "15"}};
    for (auto [seconds, shown] : cases) {
        SCOPED_TRACE(shown);
        engine.world().removeScene();
        KiraScript& kira = buildKira([&](KiraScript& k) { k.StealthTimer = seconds; });
        frames(1);
        kira.Stealth();
        frames(1);
        // The text is taken before the frame's 0.02 s are counted off: 3.5 shows "4", while 3.48
        // would show "3". The fill below is taken after that step, so it is 3.48 / 15.
        EXPECT_EQ(text("StealthTxT"), shown);
        EXPECT_NEAR(fill("BtnStealth"), (seconds - 0.02f) / 15.0f, 1e-5);
    }
}

TEST_F(KiraAbilities, StealthHidesTheFireButtonForFifteenSecondsThenRests) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.Lev = 9; });
    frames(1);
    // Two objects differ only in the case of their first letter: "btnStealth" is shown and hidden,
    // while "BtnStealth" carries the fill that empties with the timer.
    obj("btnStealth")->setActive(true);
    kira.Stealth();
    EXPECT_FALSE(obj("gunBtn")->activeSelf());
    // 751 frames are 15.02 s, just past the full stealth time. The 501 frames further down are
    // 10.02 s, just past the rest that follows.
    frames(751);
    EXPECT_FALSE(kira.stealth);
    EXPECT_TRUE(obj("gunBtn")->activeSelf());
    EXPECT_FALSE(obj("btnStealth")->activeSelf());
    frames(501);
    EXPECT_TRUE(obj("btnStealth")->activeSelf());
    EXPECT_FLOAT_EQ(kira.StealthTimer, 15);
    EXPECT_EQ(text("StealthTxT"), "");
    EXPECT_FLOAT_EQ(fill("BtnStealth"), 1);
}

struct RaiseCase {
    int level;
    int shopHealth; // "timerRunnin1"
    int health;
    int healthAfterFrame;
};

TEST_F(KiraAbilities, LevelRaisesHealthUnderTheCapOfTheRunningBoost) {
    const RaiseCase cases[] = {
        {2, 0, 100, 100},  // below level 3
        {3, 0, 100, 150},  // +50 while below 125
        {3, 0, 125, 125},  // at the cap
        {3, 1, 100, 250},  // boost: 200 on start, +50 while below 225
        {13, 0, 100, 225}, // +50 then +75 (below 200) in one frame
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " health " + std::to_string(c.health));
        engine.world().removeScene();
        // Both keys are written for every row because the store is kept between rows; a health
        // boost left at 1 would raise the last row too.
        prefs.setInt("Lev", c.level);
        prefs.setInt("timerRunnin1", c.shopHealth);
        KiraScript& kira = buildKira([&](KiraScript& k) { k.healthk = c.health; });
        frames(1);
        EXPECT_EQ(kira.healthk, c.healthAfterFrame);
        // The starting health has to rise together with the current health, whether the increase
        // comes from the level or from the boost.
        EXPECT_EQ(kira.startHealth1k, c.healthAfterFrame);
    }
}

TEST_F(KiraAbilities, AdvertUnlocksOnlyAfterTheAdvertReported) {
    KiraScript& kira = buildKira();
    frames(1);
    AdsManager& ads = *obj("Ads")->getComponent<AdsManager>();
    kira.ButtonBullet1();
    EXPECT_EQ(kira.timer1Bullet1, 0);
    // The test plays the advert's part by setting the flag itself. The unlock uses the flag up, so
    // one advert pays for one unlock and the speed button further down needs it set again.
    ads.ShowInterstitial1 = true;
    kira.ButtonBullet1();
    EXPECT_EQ(kira.timer1Bullet1, 1);
    EXPECT_FALSE(ads.ShowInterstitial1);
    EXPECT_FALSE(obj("BtnshopBullet1")->activeSelf());
    EXPECT_TRUE(obj("bb")->activeSelf());
    // Pressing the button changes just the hero's field; the store receives it on her next frame.
    frames(1);
    EXPECT_EQ(prefs.getInt("timer1Bullet1", -1), 1);

    ads.ShowInterstitial1 = true;
    kira.ButtonSpeed();
    frames(1);
    EXPECT_TRUE(obj("BtnSpeed")->activeSelf());
    EXPECT_TRUE(obj("aa")->activeSelf());
    EXPECT_FALSE(obj("btnSp")->activeSelf());
}

TEST_F(KiraAbilities, PotionsHealSeventyOrTheRecordedShortfall) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.healthk = 200; });
    // A potion costs 5 coins, so 11 coins buy two and leave 1.
    kira.Money->money = 11;
    frames(1);
    kira.CountHealth();
    kira.CountHealth();
    kira.CountHealth(); // 1 coin left: refused
    EXPECT_EQ(kira.countKHealth(), 2);
    EXPECT_EQ(kira.Money->money, 1);

    kira.AddHealth(); // full health: nothing, the potion is kept
    EXPECT_EQ(kira.countKHealth(), 2);
    // Health falls from 200 to 120 and 80 is recorded as missing. The first potion gives 70,
    // leaving 190 and a shortfall of 10; the second gives just those 10.
    kira.TakeDamage(80);
    EXPECT_EQ(kira.health2k, 80);
    kira.AddHealth(); // 80 missing: the large heal
    EXPECT_EQ(kira.healthk, 190);
    EXPECT_EQ(kira.health2k, 10);
    kira.AddHealth(); // 10 missing: the recorded shortfall
    EXPECT_EQ(kira.healthk, 200);
    EXPECT_EQ(kira.health2k, 0);
    EXPECT_EQ(kira.countKHealth(), 0);
    frames(1);
    EXPECT_EQ(prefs.getInt("countKHealth", -1), 0);
}

// Health made good since the hit (regeneration, say) is not healed twice.
TEST_F(KiraAbilities, TheSmallHealNeverGoesPastFullHealth) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.healthk = 200; });
    kira.Money->money = 5;
    frames(1);
    kira.CountHealth();
    kira.TakeDamage(40);
    // Health is now 190 but the recorded shortfall is still 40. Adding all of it would give 230,
    // so the heal has to stop at 200 and clear the record.
    kira.healthk += 30;
    kira.AddHealth();
    EXPECT_EQ(kira.healthk, 200);
    EXPECT_EQ(kira.health2k, 0);
}

TEST_F(KiraAbilities, DeathByDamageOpensTheContinuePanelAndTheCelebrationBlocksHits) {
    KiraScript& kira = buildKira();
    frames(1);
    // While this flag is set, the hit of 500 is ignored altogether and does not count towards the
    // recorded shortfall either.
    kira.newlevel = true;
    kira.TakeDamage1(500);
    EXPECT_EQ(kira.healthk, 100);
    kira.newlevel = false;
    kira.TakeDamage(40);
    EXPECT_EQ(kira.healthk, 60);
    lateUpdates();
    EXPECT_FLOAT_EQ(fill("healthBar"), 0.6f);
    kira.TakeDamage1(70);
    EXPECT_TRUE(kira.death1);
    EXPECT_TRUE(obj("Panel")->activeSelf());
    // 40 + 70: the second hit is recorded in full, although only 60 health was left to take.
    EXPECT_EQ(kira.health2k, 110);
}

TEST_F(KiraAbilities, HeldJoystickRunsAndTurnsKira) {
    KiraScript& kira = buildKira();
    engine.input().overrideAxis("Horizontal", -1);
    frames(5);
    EXPECT_FLOAT_EQ(kira.rb->velocity().x, -8);
    // Kira turns by rotating her transform, so her right side points along negative x. The margin
    // allows for rounding in the rotation.
    EXPECT_LT(kira.transform().right().x, -0.99f);
}

// The hero and her shots take Kira's shop, not the first one on the object: her speed button
// follows her flag, and Art's shop and stored flags are left as they were.
TEST_F(BesideArtsDiamondShop, KiraAndHerShotsTakeKirasShop) {
    // These two keys belong to Kira's shop. Art's keys, checked at the end, are the same names
    // without the "k", so a mixed-up shop would read or write the wrong pair.
    prefs.setInt("timerRunninDiamondk", 1);
    prefs.setInt("timerRunninDiamond2k", 1);
    buildKira();
    frames(2);
    EXPECT_TRUE(obj("BtnSpeed")->activeSelf());
    Template t = codeTemplate("Shot", [](GameObject& o) {
        o.addComponent<Rigidbody2D>().setGravityScale(0);
        o.addComponent<SpriteRenderer>();
        o.addComponent<KiraBullet>();
    });
    KiraBullet& shot = *engine.instantiate(t, Vec3(0, 3, 0)).getComponent<KiraBullet>();
    frames(1);
    // Must be an assertion that stops the test, since the next lines dereference the shop.
    ASSERT_TRUE(shot.DiamondShop1);
    EXPECT_STREQ(shot.DiamondShop1->typeName(), "DiamondShop1");
    EXPECT_EQ(shot.DiamondShop1->doubleShotsFlag, 1);
    frames(1);
    const DiamondShop* arts = DiamondShop::of(*obj("Diam"), kArtDiamondShop);
    ASSERT_NE(arts, nullptr);
    // The sum is a short way to check that both flags are 0; it relies on neither of them being
    // negative.
    EXPECT_EQ(arts->abilityFlag + arts->doubleShotsFlag, 0);
    for (const char* key : {"timerRunninDiamond", "timerRunninDiamond2"})
        EXPECT_EQ(prefs.getInt(key, 0), 0) << key;
}

} // namespace
} // namespace triada::testing
