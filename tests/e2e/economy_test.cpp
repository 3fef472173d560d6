#include "E2eRun.h"

#include <string>

namespace triada::e2e {

using Economy = E2eRun;

// Coins earned in Art 1 (topped up with the save-store tool, as a longer run would) buy the
// +20 melee boost in "Shop"; its countdown stops while the shop is left and resumes on return,
// and the next Art 1 starts with 20 more melee damage.
TEST_F(Economy, CoinsFromArtOneBuyTheMeleeBoostThatTheNextLevelApplies) {
    nlohmann::json earned = play("s", "--frames 700", "art_level1.txt");
    ASSERT_EQ(earned["scene"], "Art 1");
    const int coins = storedInt(earned, "Money");
    EXPECT_GE(coins, 8) << "coins picked up on the way";
    nlohmann::json before = play("s", "--scene 'Art 1' --frames 3");
    const int melee = component(before, "Art", "ArtScript")["da1mage"].get<int>();
    setStored("s", "Money", "int", std::to_string(coins + 50));

    nlohmann::json left = play("s", "--scene Shop --frames 101", "shop_boost.txt");
    EXPECT_EQ(left["scene"], "Menu") << "the back button leads to the Art hub";
    EXPECT_EQ(storedInt(left, "Money"), coins) << "the boost cost 50 coins, once";
    EXPECT_EQ(storedInt(left, "timerRunnin"), 1);
    const float atLeaving = storedFloat(left, "timeStart");
    EXPECT_NEAR(atLeaving, 300 - 100 * 0.02f, 0.005f) << "counted on frames 2 to 101, whose end leaves";

    nlohmann::json elsewhere = play("s", "--scene Menu --frames 100");
    EXPECT_FLOAT_EQ(storedFloat(elsewhere, "timeStart"), atLeaving) << "no countdown outside the shop";
    nlohmann::json back = play("s", "--scene Shop --frames 1");
    EXPECT_NEAR(component(back, "Shops", "Shop")["timeStart"].get<float>(), atLeaving - 0.02f, 0.001f);
    EXPECT_EQ(component(back, "Shop 1 Timer", "Text")["text"], "298");
    EXPECT_TRUE((*object(back, "Shop 1 Running"))["active"].get<bool>());

    nlohmann::json boosted = play("s", "--scene 'Art 1' --frames 3");
    EXPECT_EQ(component(boosted, "Art", "ArtScript")["da1mage"].get<int>(), melee + 20);
    EXPECT_EQ(storedInt(boosted, "da1mage"), melee + 20);
}

// An upgrade bought in "Shop1" raises its price and moves its bar.
TEST_F(Economy, AnUpgradeRaisesItsPriceAndMovesItsBar) {
    setStored("u", "Money", "int", "100");
    nlohmann::json shown = play("u", "--scene Shop1 --frames 2");
    EXPECT_EQ(component(shown, "Amplification 1 Price", "Text")["text"], "30 монет");
    EXPECT_FLOAT_EQ(component(shown, "GunBar", "Image")["fillAmount"].get<float>(), 0.0f);

    nlohmann::json bought = play("u", "--scene Shop1 --frames 3", "upgrade_buy.txt");
    EXPECT_EQ(storedInt(bought, "Money"), 70);
    EXPECT_EQ(storedInt(bought, "Skill"), 1);
    EXPECT_EQ(storedInt(bought, "Mon"), 50);
    EXPECT_EQ(component(bought, "Amplification 1 Price", "Text")["text"], "50 монет");
    EXPECT_FLOAT_EQ(component(bought, "GunBar", "Image")["fillAmount"].get<float>(), 1.0f / 8);

    nlohmann::json again = play("u", "--scene Shop1 --frames 2");
    EXPECT_EQ(component(again, "Amplification 1 Price", "Text")["text"], "50 монет");
    EXPECT_FLOAT_EQ(component(again, "GunBar", "Image")["fillAmount"].get<float>(), 1.0f / 8);
}

// A mission reached shows its claim button in the hub's missions panel; the claim pays once.
TEST_F(Economy, AMissionClaimPaysTheWalletsOnce) {
    setStored("m", "ScorE", "int", "100");
    setStored("m", "Money", "int", "5");
    nlohmann::json claimed = play("m", "--scene Menu --frames 10", "mission_claim.txt");
    EXPECT_EQ(storedInt(claimed, "Money"), 105);
    EXPECT_EQ(storedInt(claimed, "Rew1"), 1);
    EXPECT_EQ(component(claimed, "MoneyTxT", "Text")["text"], "105");
    EXPECT_EQ(component(claimed, "Progress1", "Text")["text"], "100/100");

    nlohmann::json later = play("m", "--scene Menu --frames 10");
    EXPECT_EQ(storedInt(later, "Money"), 105);
    EXPECT_FALSE((*object(later, "Reward1"))["active"].get<bool>()) << "nothing left to claim";
    EXPECT_FALSE((*object(later, "ImageMiss"))["active"].get<bool>());
}

// Five tickets open a New Year scene from the hub's panel; at the end of its course the way home
// leads back to the Art hub.
TEST_F(Economy, TicketsOpenTheNewYearSceneWhoseWayHomeLeadsToTheHub) {
    setStored("n", "Tike", "int", "6");
    nlohmann::json hub = play("n", "--scene Menu --frames 2");
    EXPECT_EQ(component(hub, "TicketsText", "Text")["text"], "6/5");
    EXPECT_TRUE((*object(hub, "ButtonPlay"))["active"].get<bool>());

    nlohmann::json event = play("n", "--scene Menu --frames 200", "new_year.txt");
    EXPECT_EQ(event["scene"], "NewYear");
    EXPECT_EQ(storedInt(event, "Tike"), 1);
    setStored("n2", "Tike", "int", "6");
    nlohmann::json home = play("n2", "--scene Menu --frames 700", "new_year.txt");
    EXPECT_EQ(home["scene"], "Menu");
    EXPECT_EQ(component(home, "TicketsText", "Text")["text"], "1/5");
    EXPECT_FALSE((*object(home, "ButtonPlay"))["active"].get<bool>());
}

} // namespace triada::e2e
