#include "ArtLevel.h"

#include "shared/wallets/DiamondWallet.h"

namespace triada::testing {
namespace {

class BoostShops : public ArtLevel {};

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
    EXPECT_EQ(obj("Diam")->getComponent<ArtDiamondShop>()->timerRunninDiamond2, 1);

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
    shop4().timerRunnin9 = 7; // neither owned nor free: left alone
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

} // namespace
} // namespace triada::testing
