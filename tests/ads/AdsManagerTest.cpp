/*
 * Checks how AdsManager turns the advert network's events into its two public flags, the wallet's
 * coins and debug log lines. The fixture loads a small scene, lets the manager start the network
 * and waits until both adverts are ready. A test then asks the manager for an advert and steps
 * frames, since the events arrive in a later frame than the request. Changed network settings
 * steer a test towards missing adverts or failed shows.
 */
#include "AdNetworkFixture.h"
#include "support/GameFixture.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "shared/wallets/CoinWallet.h"

#include <vector>

namespace triada::testing {
namespace {

// The manager's money reference points at the hero, whose 5 starting coins are the base of the
// sums below.
const char* kScene = R"({"objects": [
  {"name": "Hero", "tag": "Player", "components": [{"type": "Money", "money": 5}]},
  {"name": "Ads", "components": [{"type": "AdsManager", "money": {"ref": "Hero"}}]}
]})";

// A level with the hero's wallet and the advert manager, on the game's own advert network
// with quick settings; debug log lines are captured.
class AdsManagerTest : public GameFixture {
protected:
    // The quick settings go in before the scene runs, because the manager starts loading during
    // the frames that follow.
    void SetUp() override {
        network = engine.module<LocalAdNetwork>();
        if (!network) network = &engine.addModule(std::make_unique<LocalAdNetwork>(engine));
        network->configure(quickAds());
        Log::setSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Debug) lines.push_back(line);
        });
        loadJson(kScene);
        frames(10); // the manager starts the network; both adverts load
        manager = engine.world().findBehaviour<AdsManager>();
        money = engine.world().findBehaviour<CoinWallet>();
        ASSERT_TRUE(manager && money);
        ASSERT_TRUE(network->isRewardedLoaded() && network->isInterstitialLoaded());
    }
    // The sink captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { Log::setSink({}); }

    // Long enough for the 1 s video to end and for its reward and close events to be delivered.
    void watchToTheEnd() { frames(60); }
    // Five frames let the advert open; the last one delivers the close event that the press
    // queued.
    void closeEarly() {
        frames(5);
        ASSERT_TRUE(network->press(network->closeButtonCenter()));
        frames(1);
    }
    bool logged(const std::string& piece) const {
        for (auto& l : lines)
            if (l.find(piece) != std::string::npos) return true;
        return false;
    }

    LocalAdNetwork* network = nullptr;
    // Both this and money point into the loaded world, so they must not be used after another
    // scene is loaded.
    AdsManager* manager = nullptr;
    CoinWallet* money = nullptr;
    std::vector<std::string> lines;
};

TEST_F(AdsManagerTest, RewardThenCloseSetsTheFlagAndPaysTenCoinsOnce) {
    manager->ShowVideoReward();
    frames(1);
    EXPECT_FALSE(manager->ShowVideoReward1) << "opened clears the flag";
    watchToTheEnd();
    EXPECT_TRUE(manager->ShowVideoReward1);
    EXPECT_EQ(money->money, 5 + AdsManager::kRewardCoins);
    EXPECT_EQ(prefs.getInt("Money", 0), 15) << "the wallet stores what the reward paid";
    EXPECT_FALSE(manager->ShowInterstitial1);
}

// A shown video is used up, so the second request has to wait for the next load: 5 + 10 + 10 = 25.
TEST_F(AdsManagerTest, TwoRewardsPayTwentyCoins) {
    manager->ShowVideoReward();
    watchToTheEnd();
    frames(10); // the next video loads
    manager->ShowVideoReward();
    watchToTheEnd();
    EXPECT_EQ(money->money, 25);
}

// Closing sets the flag with or without a reward, so the flag alone does not tell that coins were
// paid.
TEST_F(AdsManagerTest, VideoClosedEarlySetsTheFlagButPaysNothing) {
    manager->ShowVideoReward();
    closeEarly();
    EXPECT_TRUE(manager->ShowVideoReward1);
    EXPECT_EQ(money->money, 5);
}

TEST_F(AdsManagerTest, ShowRequestsWithNothingLoadedAreIgnored) {
    AdNetworkSettings s = quickAds();
    // Adverts already loaded stay usable; the zero fill rate stops their replacements from
    // arriving.
    s.fillRate = 0;
    network->configure(s);
    manager->ShowVideoReward(); // uses up the loaded ones
    watchToTheEnd();
    manager->ShowInterstitial();
    frames(30);
    // The interstitial's close has set the flag, so it is reset here; otherwise the check at the
    // end could not show that no new event came.
    manager->ShowInterstitial1 = false;
    lines.clear();
    frames(20);
    ASSERT_FALSE(network->isRewardedLoaded());
    ASSERT_FALSE(network->isInterstitialLoaded());
    manager->ShowVideoReward();
    manager->ShowInterstitial();
    EXPECT_FALSE(network->showing());
    frames(2);
    EXPECT_TRUE(lines.empty()) << "no event, not even an error: the request never reached the network";
    EXPECT_FALSE(manager->ShowInterstitial1);
    // The 10 above the starting 5 come from the video that was watched to use it up.
    EXPECT_EQ(money->money, 15);
}

TEST_F(AdsManagerTest, InterstitialFlagIsSetByOpenAndCloseAndClearedByAnError) {
    EXPECT_FALSE(manager->ShowInterstitial1);
    manager->ShowInterstitial();
    EXPECT_FALSE(manager->ShowInterstitial1) << "the flag waits for the network's event";
    frames(1);
    EXPECT_TRUE(manager->ShowInterstitial1) << "opened";
    manager->ShowInterstitial1 = false; // a consumer used it
    frames(30);
    EXPECT_TRUE(manager->ShowInterstitial1) << "closed";

    AdNetworkSettings s = quickAds();
    s.showErrorRate = 1;
    network->configure(s);
    // Lets the next interstitial load, so that the failure comes from playing it and not from
    // having none.
    frames(10);
    manager->ShowInterstitial();
    frames(1);
    EXPECT_FALSE(manager->ShowInterstitial1);
    EXPECT_TRUE(logged("Interstitial ad error: the interstitial advert failed to play"));
    EXPECT_EQ(money->money, 5);
}

TEST_F(AdsManagerTest, VideoErrorClearsTheRewardFlag) {
    manager->ShowVideoReward();
    closeEarly();
    // The flag must be set at this point, or finding it clear after the error would prove nothing.
    ASSERT_TRUE(manager->ShowVideoReward1);
    AdNetworkSettings s = quickAds();
    s.showErrorRate = 1;
    network->configure(s);
    frames(10);
    manager->ShowVideoReward();
    frames(1);
    EXPECT_FALSE(manager->ShowVideoReward1);
}

TEST_F(AdsManagerTest, EveryEventIsLoggedWithTheTagHandlerEventAndErrorText) {
    AdNetworkSettings s = quickAds();
    s.showErrorRate = 1;
    network->configure(s);
    manager->ShowVideoReward();
    frames(1);
    // The head ends in a line break: tag, handler and event fill the first line, and the error
    // text is searched for after it.
    const std::string head = network->tag() + " RewardedVideoDelegate AdError\n";
    bool found = false;
    for (auto& l : lines)
        if (l.rfind(head, 0) == 0) {
            found = true;
            EXPECT_NE(l.find("failed to play", head.size()), std::string::npos) << l;
        }
    EXPECT_TRUE(found) << "no line starting with: " << head;
}

// The network is a module of the engine and outlives the scene, so the advert runs on and closes
// after its manager is gone. Its events must then go nowhere, and the game's time must still be
// released.
TEST_F(AdsManagerTest, AdvertOutlivingItsSceneReachesNoManager) {
    manager->ShowVideoReward();
    frames(1);
    loadJson(R"({"objects": [{"name": "Empty"}]})");
    watchToTheEnd();
    EXPECT_FALSE(network->showing());
    EXPECT_EQ(engine.world().findBehaviour<AdsManager>(), nullptr);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

} // namespace
} // namespace triada::testing
