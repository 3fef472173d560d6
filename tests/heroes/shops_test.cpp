/*
 * Tests that the shops of an Art level and the stored preferences keep in step: flags load from
 * the store when the level starts, are written back as frames run, and switch the shops' displays.
 * The hero's wallets reach the store the same way. Each test stores its values before the first
 * frame, then changes fields in memory and runs another frame to see the effect. The last test
 * puts two diamond shops on one object and checks that the hero finds its own.
 */
#include "ArtLevel.h"

#include "shared/wallets/DiamondWallet.h"

namespace triada::testing {
namespace {

class BoostShops : public ArtLevel {};

// Kira's diamond shop on "Diam" before Art's, as one object may carry both.
class BesideKirasDiamondShop : public ArtLevel {
protected:
    // The order matters: taking the first shop on the object would give Art Kira's. The list is
    // set in the constructor because that runs before SetUp().
    BesideKirasDiamondShop() { diamondShops = {"DiamondShop1", "DiamondShop"}; }
};

TEST_F(BoostShops, FlagsLoadOnStartAndAreStoredEveryFrame) {
    prefs.setInt("timerRunnin", 1);
    prefs.setInt("timerRunnin4", 1);
    prefs.setInt("timerRunnin8", 2);
    prefs.setInt("timerRunnin10", 2);
    prefs.setInt("timerRunninDiamond2", 1);
    prefs.setInt("SkillBullet", 3);
    frames(1);
    EXPECT_EQ(shop().timerRunnin, 1);
    EXPECT_EQ(shop1().timerRunnin4, 1);
    EXPECT_EQ(shop3().timerRunnin8, 2);
    EXPECT_EQ(shop4().timerRunnin10, 2);
    EXPECT_EQ(DiamondShop::of(*obj("Diam"), kArtDiamondShop)->doubleShotsFlag, 1);

    shop().timerRunnin2 = 1;
    shop1().timerRunnin5 = 1;
    shop3().timerRunnin6 = 2;
    upgrades().Skill = 4;
    obj("Diam")->getComponent<RegenerationShop>()->timerRunninDiamond3 = 1;
    frames(1);
    EXPECT_EQ(prefs.getInt("timerRunnin2", 0), 1);
    EXPECT_EQ(prefs.getInt("timerRunnin6", 0), 2);
    EXPECT_EQ(prefs.getInt("timerRunninDiamond3", 0), 1);
    EXPECT_EQ(prefs.getInt("Skill", 0), 4);
    // Still the loaded 3: writing every frame gives back what was loaded and does not reset it.
    EXPECT_EQ(prefs.getInt("SkillBullet", 0), 3);
    EXPECT_FALSE(prefs.hasKey("timerRunnin5")); // the second Shop1 slot lives in memory only
}

TEST_F(BoostShops, DisplaysFollowTheFlags) {
    GameObject& owned = engine.world().create("Owned");
    GameObject& buy = engine.world().create("Buy");
    shop4().timerText11 = &owned;
    shop4().a = &buy;
    GameObject& running = engine.world().create("Running");
    shop().timerText21 = &running;
    prefs.setInt("timerRunnin9", 2);
    frames(1);
    EXPECT_TRUE(owned.activeSelf());
    EXPECT_FALSE(buy.activeSelf());
    EXPECT_FALSE(running.activeSelf());
    shop().timerRunnin1 = 1;
    // The flag was 2 when "Owned" was shown.
    shop4().timerRunnin9 = 7; // neither owned nor free: left alone
    // Hidden by hand, so the shop would give itself away by showing it again.
    owned.setActive(false);
    frames(1);
    EXPECT_TRUE(running.activeSelf());
    EXPECT_FALSE(owned.activeSelf());
}

TEST_F(BoostShops, DiamondShopTakesTheHerosWalletsAndStoresThem) {
    prefs.setInt("diam", 6);
    prefs.setInt("Money", 40);
    frames(2);
    EXPECT_EQ(obj("Art")->getComponent<DiamondWallet>()->diam, 6);
    EXPECT_EQ(obj("Art")->getComponent<CoinWallet>()->money, 40);
    obj("Art")->getComponent<DiamondWallet>()->diam = 2;
    frames(1);
    EXPECT_EQ(prefs.getInt("diam", 0), 2);
}

// The hero and its rounds take Art's shop, not the first one on the object, and load Art's
// flags into it: Kira's shop and her stored flags are left as they were.
TEST_F(BesideKirasDiamondShop, ArtAndItsRoundsTakeArtsShop) {
    prefs.setInt("timerRunninDiamond", 1);
    prefs.setInt("timerRunninDiamond2", 1);
    art().bullet = roundTemplate();
    frames(1);
    ASSERT_NE(art().diamondShop(), nullptr);
    EXPECT_STREQ(art().diamondShop()->typeName(), "DiamondShop");
    EXPECT_EQ(art().diamondShop()->abilityFlag, 1);
    hold("GunBtn", true);
    frames(1);
    ArtShotgunRound* round = nullptr;
    // Inactive objects are passed over, so the round found is one that is live in the world.
    for (auto& o : engine.world().objects())
        if (o->activeSelf() && o->getComponent<ArtShotgunRound>()) round = o->getComponent<ArtShotgunRound>();
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(round->DiamondShop);
    EXPECT_STREQ(round->DiamondShop->typeName(), "DiamondShop");
    frames(1);
    const DiamondShop* kiras = DiamondShop::of(*obj("Diam"), kKiraDiamondShop);
    ASSERT_NE(kiras, nullptr);
    // One check for two flags: with flags of 0 and up, the sum is 0 only if both are.
    EXPECT_EQ(kiras->abilityFlag + kiras->doubleShotsFlag, 0);
    // Kira's keys are Art's with a "k" at the end, so a mix-up of the two shops would store Art's
    // 1 under them.
    for (const char* key : {"timerRunninDiamondk", "timerRunninDiamond2k"})
        EXPECT_EQ(prefs.getInt(key, 0), 0) << key;
    EXPECT_EQ(prefs.getInt("timerRunninDiamond", 0), 1);
}

} // namespace
} // namespace triada::testing
