/*
 * Drives LocalAdNetwork directly, through loading, showing, closing and failing, with the recorded
 * handler calls as the main evidence. Frames are 0.02 s, so the frame counts in the tests
 * translate straight into the quick settings' delays. A show call acts on the time scale at once
 * but only queues its event, which the next frame delivers; tests therefore step at least one
 * frame before reading the codes. Parameterised suites cover the outcomes of loading, failed shows
 * and time scale changes under an advert.
 */
#include "AdNetworkFixture.h"

#include "platform/ads/AdCard.h"

#include <thread>

namespace triada::testing {
namespace {

using Kind = LocalAdNetwork::Kind;

TEST_F(AdNetworkFixture, AdvertsLoadOnlyAfterInitialiseAndTheLoadDelay) {
    frames(20);
    EXPECT_FALSE(ads->isRewardedLoaded()) << "nothing loads before initialise";
    ads->initialize();
    frames(4); // 0.08 s of the 0.1 s load
    EXPECT_FALSE(ads->isRewardedLoaded());
    EXPECT_FALSE(ads->isInterstitialLoaded());
    // Six frames make 0.12 s, past the load delay.
    frames(2);
    EXPECT_TRUE(ads->isRewardedLoaded());
    EXPECT_TRUE(ads->isInterstitialLoaded());
    ads->initialize(); // a second scene's manager: the loaded adverts stay
    EXPECT_TRUE(ads->isRewardedLoaded());
    // A successful load sends no event; it shows in the isLoaded calls alone.
    EXPECT_TRUE(events.empty());
}

// The two rates go into the settings; loaded and errors are the expected outcome for both kinds of
// advert.
struct LoadCase {
    const char* name;
    float fillRate;
    float loadErrorRate;
    bool loaded;
    bool errors;
};

// GoogleTest finds this overload by argument type and prints the case by its name instead of its
// raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class AdLoadTest : public AdNetworkFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdLoadTest, FillAndLoadErrors) {
    const LoadCase& c = GetParam();
    AdNetworkSettings s = quickAds();
    s.fillRate = c.fillRate;
    s.loadErrorRate = c.loadErrorRate;
    ads->configure(s);
    ads->initialize();
    // One second holds about three attempts, at 0.1 s for a load and 0.2 s before a retry.
    frames(50); // several attempts
    EXPECT_EQ(ads->isRewardedLoaded(), c.loaded);
    EXPECT_EQ(ads->isInterstitialLoaded(), c.loaded);
    bool sawError = false;
    // Whatever arrives must be a load error. With no events the loop does not run and sawError
    // stays false, as the silent cases expect.
    for (auto& e : events) {
        EXPECT_EQ(e.code, AdEvent::Error);
        EXPECT_NE(e.error.find("failed to load"), std::string::npos) << e.error;
        sawError = true;
    }
    EXPECT_EQ(sawError, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdLoadTest,
                         ::testing::Values(LoadCase{"Filled", 1, 0, true, false},
                                           LoadCase{"NoFillIsSilent", 0, 0, false, false},
                                           LoadCase{"LoadErrorsAreReported", 1, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkFixture, RewardedWatchedToTheEndPaysThenClosesAndStopsGameTimeMeanwhile) {
    loadBoth();
    // A scale other than the default 1 shows that the earlier value is restored and not simply
    // reset.
    engine.time().setTimeScale(0.5f);
    ads->showRewarded();
    EXPECT_TRUE(events.empty()) << "no event from inside the show call";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(ads->isRewardedLoaded()) << "a shown advert is used up";
    frames(1);
    EXPECT_EQ(codes("rewarded"), (std::vector<int>{AdEvent::Opened}));
    frames(45); // 0.92 s of the 1 s video
    EXPECT_EQ(codes("rewarded"), (std::vector<int>{AdEvent::Opened})) << "no reward before the end";
    EXPECT_TRUE(ads->showing());
    // Now 51 frames, or 1.02 s, have passed: the video is over and its last events are delivered,
    // the reward before the close.
    frames(5);
    EXPECT_EQ(codes("rewarded"), (std::vector<int>{AdEvent::Opened, AdEvent::Reward, AdEvent::Closed}));
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(engine.time().timeScale(), 0.5f) << "the game's own time scale comes back";
    EXPECT_TRUE(codes("interstitial").empty());
    // Another 0.2 s covers the 0.1 s load of the next video.
    frames(10);
    EXPECT_TRUE(ads->isRewardedLoaded()) << "the next video loads after the last one";
}

TEST_F(AdNetworkFixture, CloseButtonEndsAnAdvertEarlyWithoutItsReward) {
    loadBoth();
    ads->showRewarded();
    frames(10);
    AdCard card(render->screenSize());
    // A press beside the button is still taken, so it cannot reach the game underneath.
    EXPECT_TRUE(ads->press(card.card().center)) << "the advert takes every press";
    EXPECT_TRUE(ads->showing()) << "only the close button closes it";
    EXPECT_TRUE(ads->press(ads->closeButtonCenter()));
    // The advert is gone within the press itself, while the Closed event waits for the next frame.
    EXPECT_FALSE(ads->showing());
    frames(1);
    EXPECT_EQ(codes("rewarded"), (std::vector<int>{AdEvent::Opened, AdEvent::Closed}));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(ads->press(ads->closeButtonCenter())) << "no advert, no press taken";
}

TEST_F(AdNetworkFixture, InterstitialOpensAndClosesItselfWithoutReward) {
    loadBoth();
    ads->showInterstitial();
    frames(30); // 0.6 s > 0.5 s
    EXPECT_EQ(codes("interstitial"), (std::vector<int>{AdEvent::Opened, AdEvent::Closed}));
    EXPECT_TRUE(codes("rewarded").empty());
}

TEST_F(AdNetworkFixture, AdvertRunsOnRealTimeUnderAPausedGame) {
    AdNetworkSettings s = quickAds();
    // With pauseGame off the network leaves the time scale alone, so the 0 set below is the game's
    // own and must survive the advert.
    s.pauseGame = false;
    ads->configure(s);
    loadBoth();
    engine.time().setTimeScale(0); // the game's pause panel
    ads->showInterstitial();
    // 0.6 s of real time against a 0.5 s advert: it would never close if it counted the game's
    // scaled time.
    frames(30);
    EXPECT_EQ(codes("interstitial"), (std::vector<int>{AdEvent::Opened, AdEvent::Closed}));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

// The game may set its time scale while an advert is up: a restart sets it to 1, a pause to 0.
// The game stays still until the advert closes, then runs at the scale it last asked for, not at
// the one the advert saved when it opened.
struct ScaleUnderAdvert {
    // The scale before the advert opens differs from the one set under it in each case, so
    // restoring the saved value would fail the test.
    const char* name;
    float before;
    float setUnder;
};

class AdvertHoldsTheScale : public AdNetworkFixture, public ::testing::WithParamInterface<ScaleUnderAdvert> {};

TEST_P(AdvertHoldsTheScale, AScaleSetUnderTheAdvertWaitsForItsCloseAndThenStays) {
    const ScaleUnderAdvert& c = GetParam();
    loadBoth();
    engine.time().setTimeScale(c.before);
    ads->showInterstitial();
    // 0.1 s into the 0.5 s advert, so the change falls well before its end.
    frames(5);
    engine.time().setTimeScale(c.setUnder);
    frames(1);
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the advert still covers the game";
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    // 36 frames in all, 0.72 s, which takes the advert past its close.
    frames(30);
    ASSERT_FALSE(ads->showing());
    EXPECT_EQ(engine.time().timeScale(), c.setUnder);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvertHoldsTheScale,
                         ::testing::Values(ScaleUnderAdvert{"RestartOverTheDeathPanel", 0, 1},
                                           ScaleUnderAdvert{"PauseDuringPlay", 1, 0},
                                           ScaleUnderAdvert{"SlowerPlay", 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Describes one way for an interstitial to fail: never loaded, made to fail by the error rate, or
// blocked by a rewarded advert. The text is the part of the error message that tells them apart.
struct ErrorCase {
    const char* name;
    float showErrorRate;
    bool loadFirst;
    bool showOtherFirst;
    const char* text;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class AdShowErrorTest : public AdNetworkFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AdShowErrorTest, FailedShowSendsMinusOneWithItsReason) {
    const ErrorCase& c = GetParam();
    AdNetworkSettings s = quickAds();
    s.showErrorRate = c.showErrorRate;
    ads->configure(s);
    // Without this the network is not even initialised, so no advert can be ready.
    if (c.loadFirst) loadBoth();
    if (c.showOtherFirst) {
        // The advert that is to block the screen must not fail itself.
        s.showErrorRate = 0;
        ads->configure(s);
        ads->showRewarded();
    }
    // The rewarded advert's Opened event is still queued here and arrives with the frame below,
    // which is why the error check filters by kind.
    events.clear();
    ads->showInterstitial();
    frames(1);
    ASSERT_EQ(codes("interstitial"), (std::vector<int>{AdEvent::Error}));
    for (auto& e : events)
        if (e.kind == "interstitial") {
            EXPECT_NE(e.error.find(c.text), std::string::npos) << e.error;
        }
    // In the blocked case the time stands still because of the rewarded advert, which stays up; a
    // failed show alone leaves the scale at 1.
    EXPECT_EQ(engine.time().timeScale(), c.showOtherFirst ? 0.0f : 1.0f)
        << "a failed show does not stop the game";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdShowErrorTest,
                         ::testing::Values(ErrorCase{"NotLoaded", 0, false, false, "none is loaded"},
                                           ErrorCase{"InjectedShowError", 1, true, false, "failed to play"},
                                           ErrorCase{"AnotherAdvertOnScreen", 0, true, true,
                                                     "the rewarded advert is on screen"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkFixture, EventsArriveOnTheMainThreadAtTheStartOfTheNextFrame) {
    loadBoth();
    uint64_t shownIn = engine.time().frameCount();
    std::thread::id caller;
    // Replaces the fixture's handler to note the calling thread, and still records the event for
    // the checks below.
    ads->setInterstitialHandler([&](int code, const AdError& e) {
        caller = std::this_thread::get_id();
        record("interstitial", code, e);
    });
    ads->showInterstitial();
    EXPECT_EQ(ads->pendingEvents(), 1u);
    EXPECT_TRUE(events.empty());
    frames(1);
    ASSERT_EQ(events.size(), 1u);
    // The frame counter has already moved on when the handler runs, so the event carries the
    // number of the frame after the show.
    EXPECT_EQ(events[0].frame, shownIn + 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
}

TEST_F(AdNetworkFixture, CardCoversTheScreenWithTitleSecondsLeftAndCloseButton) {
    loadBoth();
    frames(1);
    EXPECT_EQ(textItem("Реклама"), nullptr);
    ads->showRewarded();
    frames(1);
    const DrawItem* title = textItem("Реклама");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->screenSpace);
    EXPECT_EQ(title->layer, AdCard::kLayer);
    const DrawItem* left = textItem("Осталось секунд: ");
    ASSERT_NE(left, nullptr);
    // After one frame 0.98 s are left, and a started second counts as a whole one.
    EXPECT_EQ(left->text, "Осталось секунд: 1");
    const DrawItem* close = textItem("×");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->center, ads->closeButtonCenter());
    bool coversScreen = false;
    for (const DrawItem& item : render->queue().items())
        coversScreen =
            coversScreen || (item.kind == DrawItem::Kind::Rect && item.size == render->screenSize());
    EXPECT_TRUE(coversScreen);
    // The draw queue is rebuilt with the next frame, so the card is looked for again only after
    // one has run.
    ads->press(ads->closeButtonCenter());
    frames(1);
    EXPECT_EQ(textItem("Реклама"), nullptr);
}

// Seconds are rounded up, 14.2 to 15 and 0.01 to 1, so 0 appears only when no time is left; a
// negative rest also shows 0.
TEST(AdCardTest, SecondsShownCountDownToZeroOnlyAtTheEnd) {
    struct Case {
        float left;
        int shown;
    };
    for (Case c : {Case{15, 15}, Case{14.2f, 15}, Case{1.0f, 1}, Case{0.01f, 1}, Case{0, 0}, Case{-0.5f, 0}})
        EXPECT_EQ(AdCard::secondsShown(c.left), c.shown) << c.left;
}

} // namespace
} // namespace triada::testing
