/*
 * Moves tagged trigger objects onto the hero and checks that the matching wallet and its stored
 * key follow within one frame. The scene is JSON text put together by walletScene and pickup; its
 * first frame lets the wallets load from prefs, and touch then makes the contact. Counting belongs
 * to the wallet and goes by tag, while removal and sound come from the behaviour on the pickup.
 * Prefs carry over from one load to the next, so a loop that needs fixed amounts sets them again.
 */
#include "EconomyFixture.h"

#include "economy/wallets/ChancePickup.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

namespace triada::testing {
namespace {

// The hero with its three wallets, the two displays, and pickups lined up away from it at
// x = 10, 20, ...; a pickup is touched by moving it onto the hero.
std::string walletScene(bool displays, const std::string& pickups) {
    // Ends in a comma because CoinSound follows; without displays the object list simply starts
    // there.
    std::string shown = displays ? R"(
        {"name": "MoneyTxT", "components": [{"type": "Text"}]},
        {"name": "DiamondTxT", "components": [{"type": "Text"}]},)"
                                 : "";
    // The hero has no position and so stands at the origin, which is where touch moves things. No
    // comma follows it, so pickups has to bring its own.
    return R"({"objects": [)" + shown + R"(
        {"name": "CoinSound", "components": [{"type": "AudioSource", "clip": "coin"}]},
        {"name": "AudioDiamond", "components": [{"type": "AudioSource", "clip": "coin"}]},
        {"name": "Hero", "tag": "Player", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true},
            {"type": "Money", "money": 0}, {"type": "Diam", "diam": 2}, {"type": "Ticke"}]})" +
           pickups + "]}";
}

// The behaviour is extra component JSON, either empty or starting with a comma.
std::string pickup(const std::string& name, const std::string& tag, int slot, const std::string& behaviour) {
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(slot * 10) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true})" + behaviour + "]}";
}

class WalletTest : public EconomyFixture {
protected:
    void touch(const std::string& name) {
        obj(name)->transform().setPosition({0, 0, 0});
        frames(1);
    }
    CoinWallet& money() { return *obj("Hero")->getComponent<CoinWallet>(); }
    DiamondWallet& diam() { return *obj("Hero")->getComponent<DiamondWallet>(); }
    TicketWallet& tickets() { return *obj("Hero")->getComponent<TicketWallet>(); }
};

TEST_F(WalletTest, FirstCoinOnAFreshInstallGivesOneAndIsStoredThatFrame) {
    loadJson(walletScene(true, pickup("Coin", "Money", 1, R"(, {"type": "moneY1", "a": {"ref": "CoinSound"}})")));
    frames(1);
    // The default of -1 would mean a key never written; 0 shows that the wallet stores its count
    // even before a pickup.
    EXPECT_EQ(prefs.getInt("Money", -1), 0);
    touch("Coin");
    EXPECT_EQ(money().money, 1);
    EXPECT_EQ(prefs.getInt("Money", -1), 1);
    EXPECT_EQ(obj("MoneyTxT")->getComponent<Text>()->text, "1");
    EXPECT_EQ(obj("DiamondTxT")->getComponent<Text>()->text, "2");
    EXPECT_EQ(obj("Coin"), nullptr); // removed at the end of the frame
    EXPECT_TRUE(obj("CoinSound")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(WalletTest, EachWalletCountsOnlyItsOwnPickupTag) {
    struct Row {
        const char* tag;
        int money, diam, tickets;
    } rows[] = {{"Money", 1, 0, 0}, {"diamond", 0, 1, 0}, {"ticket", 0, 0, 1}, {"Enemy", 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        prefs.deleteAll();
        // Stored before the load, these amounts replace the scene's own: 7 diamonds instead of 2.
        prefs.setInt("Money", 40);
        prefs.setInt("diam", 7);
        prefs.setInt("Tike", 3);
        loadJson(walletScene(true, pickup("Thing", row.tag, 1, "")));
        frames(1);
        ASSERT_EQ(money().money, 40);
        touch("Thing");
        EXPECT_EQ(money().money, 40 + row.money);
        EXPECT_EQ(diam().diam, 7 + row.diam);
        EXPECT_EQ(tickets().Tike, 3 + row.tickets);
        EXPECT_EQ(prefs.getInt("Money", -1), 40 + row.money);
        EXPECT_EQ(prefs.getInt("diam", -1), 7 + row.diam);
        EXPECT_EQ(prefs.getInt("Tike", -1), 3 + row.tickets);
        EXPECT_NE(obj("Thing"), nullptr); // a bare pickup is not removed by the wallet
    }
}

TEST_F(WalletTest, ShopChangesAndPickupsMeetInTheOneFieldWithoutAnyDisplay) {
    loadJson(walletScene(false, pickup("Coin", "Money", 1, "") + pickup("Coin2", "Money", 2, "")));
    // Still in time after the load, since the wallet reads the store in its first frame.
    prefs.setInt("Money", 10);
    frames(1);
    money().money -= 5; // a purchase
    // Moved by hand because touch would run a frame for each; here both contacts fall in one frame
    // and 10 - 5 + 1 + 1 gives 7.
    obj("Coin")->transform().setPosition({0, 0, 0});
    obj("Coin2")->transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(prefs.getInt("Money", -1), 7);
}

TEST_F(WalletTest, PickupsVanishOnlyForTheHeroAndTheDiamondFindsItsSound) {
    // Unlike the coin with its "a" reference, the gem names no sound object, so its script has to
    // find AudioDiamond itself.
    loadJson(walletScene(true, pickup("Gem", "diamond", 1, R"(, {"type": "diamonD1"})") + R"(,
        {"name": "Wanderer", "tag": "Enemy", "position": [30, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]})"));
    frames(1);
    obj("Gem")->transform().setPosition({30, 0, 0}); // onto the enemy
    // The second frame leaves time for a removal, which would come at the end of a frame.
    frames(2);
    EXPECT_NE(obj("Gem"), nullptr);
    EXPECT_FALSE(obj("AudioDiamond")->getComponent<AudioSource>()->isPlaying());
    touch("Gem");
    EXPECT_EQ(obj("Gem"), nullptr);
    EXPECT_EQ(diam().diam, 3);
    EXPECT_TRUE(obj("AudioDiamond")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(WalletTest, ChancePickupsShowOneLoadInFiveForDiamondsAndOneInThreeForTickets) {
    const int loads = 900;
    int diamonds = 0, tickets = 0, others = 0;
    // A fixed seed keeps the counts the same from run to run.
    engine.random().seed(12345);
    for (int i = 0; i < loads; ++i) {
        loadJson(walletScene(false, pickup("D", "diamond", 1, R"(, {"type": "DiamondScript"})") +
                                        pickup("T", "ticket", 2, R"(, {"type": "DiamondScript"})") +
                                        pickup("O", "Money", 3, R"(, {"type": "DiamondScript"})")));
        frames(1);
        // A hidden object is still found by name, so each load adds 0 or 1 here.
        diamonds += obj("D")->activeSelf();
        tickets += obj("T")->activeSelf();
        others += obj("O")->activeSelf();
    }
    // 180 and 300 are expected; the margins are a little over three standard deviations, which are
    // about 12 and 14.
    EXPECT_NEAR(diamonds, loads / 5, 40);
    EXPECT_NEAR(tickets, loads / 3, 45);
    EXPECT_EQ(others, 0);
}

} // namespace
} // namespace triada::testing
