/*
 * Runs the missions on a hub scene built from JSON, with progress counters in the preferences as
 * input. Tests store a counter, call open() so that the panel evaluates itself and closes, then
 * read the claim buttons, texts and badge or call a reward operation. A claim is judged by the
 * wallets, by its stored key and by what a second open() shows, which works as a restart because
 * the store is kept while the scene is rebuilt.
 */
#include "ShopScene.h"

#include "economy/missions/Missions.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"

namespace triada::testing {
namespace {

// A hub with the hero's wallets, the missions badge and button, and the panel holding the
// mission behaviour, its three hero holders, eleven claim buttons, progress texts and marks.
std::string missionScene() {
    std::string rows;
    // Each row adds a claim button, a progress text and a mark sharing one number, such as
    // Reward3, Progress3 and s3. Rows begin with a comma, so the list they join needs an element
    // before them, which is the object "x".
    for (int i = 1; i <= 11; ++i) {
        const std::string n = std::to_string(i);
        rows += R"(, {"name": "Reward)" + n + R"("}, {"name": "Progress)" + n +
                R"(", "components": [{"type": "Text"}]}, {"name": "s)" + n + R"("})";
    }
    // The text starts with a comma because it continues the object list written by shopScene.
    // Imagemiss and Missions both refer to the same Badge object, so either can change what the
    // tests read from it.
    return shopScene(0, 0, "", R"(,
        {"name": "Badge"},
        {"name": "Badge Holder", "components": [{"type": "Imagemiss", "ImgMiss": {"ref": "Badge"},
            "Missions": {"ref": "PanelMissions"}}]},
        {"name": "Missions Button", "components": [{"type": "MissionsButton", "PanelMissions": {"ref": "PanelMissions"}}]},
        {"name": "PanelMissions", "active": false, "components": [
            {"type": "ArtScript", "enabled": false}, {"type": "KiraScript", "enabled": false},
            {"type": "FillScript", "enabled": false},
            {"type": "Missions", "ImageMiss": {"ref": "Badge"}}], "children": [{"name": "Rows", "children": [{"name": "x"})" +
                                  rows + "]}]}");
}

class MissionTest : public EconomyFixture {
protected:
    void open() {
        loadJson(missionScene());
        frames(3); // the panel shows on the first frame and closes again
    }
    Missions& missions() { return *obj("PanelMissions")->getComponent<Missions>(); }
    // Reads the button's own flag, since the panel is usually closed when this is asked and a
    // check through its parents would be false.
    bool claimable(int n) { return obj("Reward" + std::to_string(n))->activeSelf(); }
    std::string progress(int n) { return obj("Progress" + std::to_string(n))->getComponent<Text>()->text; }
    int coins() { return obj("Hero")->getComponent<CoinWallet>()->money; }
    int diamonds() { return obj("Hero")->getComponent<DiamondWallet>()->diam; }
    // Calls the operation by name, so it works even when the claim button is hidden. Tests use
    // this to try claims that must be refused.
    void claim(int n) {
        press(missions(), "reward" + std::to_string(n));
        frames(1);
    }
};

TEST_F(MissionTest, ThePanelIsEvaluatedOnceOnLoadAndClosesAgain) {
    prefs.setInt("ScorE", 99);
    open();
    EXPECT_FALSE(obj("PanelMissions")->activeSelf());
    // Although closed again, the panel must have been active for a while, or its behaviour would
    // not have started.
    EXPECT_TRUE(missions().started());
    EXPECT_EQ(progress(1), "99/100");
    for (int n = 1; n <= 11; ++n) EXPECT_FALSE(claimable(n)) << n;
    EXPECT_FALSE(obj("Badge")->activeSelf());
}

TEST_F(MissionTest, EachMissionBecomesClaimableAtItsTarget) {
    struct Case {
        const char* key;
        int value;
        std::vector<int> claimable;
        int mission;
        const char* shown;
    };
    // Missions share counters, so one value can reach several: ScorE 450 passes the targets 100,
    // 200 and 400 but not 500, giving {1, 2, 4}. The text shows the real count even above the
    // target, as in "450/400". Values just below a target, such as 4 of 5, open nothing.
    const Case cases[] = {
        {"ScorE", 100, {1}, 1, "100/100"},
        {"ScorE", 450, {1, 2, 4}, 4, "450/400"},
        {"ScorE", 500, {1, 2, 4, 5}, 5, "500/500"},
        {"ScorE", 1200, {1, 2, 4, 5, 10}, 10, "1200/1000"},
        {"ScorEGuardian", 4, {}, 3, "4/5"},
        {"ScorEGuardian", 15, {3, 6}, 6, "15/15"},
        {"ScorEGuardian", 50, {3, 6, 11}, 11, "50/50"},
        {"Level", 31, {7}, 7, "31/31"},
        {"Lev", 22, {8}, 8, "22/22"},
        {"Levelf", 29, {}, 9, "29/30"},
        {"Levelf", 30, {9}, 9, "30/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        prefs.deleteAll();
        prefs.setInt(c.key, c.value);
        open();
        // All eleven are checked, so a mission that opens without being listed fails too.
        for (int n = 1; n <= 11; ++n) {
            const bool want = std::find(c.claimable.begin(), c.claimable.end(), n) != c.claimable.end();
            EXPECT_EQ(claimable(n), want) << "mission " << n;
        }
        EXPECT_EQ(progress(c.mission), c.shown);
        EXPECT_EQ(obj("Badge")->activeSelf(), !c.claimable.empty());
        EXPECT_EQ(prefs.getInt("ImgMis", 0), c.claimable.empty() ? 0 : 1);
    }
}

TEST_F(MissionTest, AClaimPaysOnceAndStaysClaimedAcrossRestarts) {
    struct Case {
        int mission;
        const char* key;
        int value;
        int coins, diamonds;
        const char* claimKey;
    };
    // The claim keys follow no single pattern (mission 3 uses Rew33, mission 7 uses Rew7), so they
    // are spelled out. A changed key would make claims already stored go unseen.
    const Case cases[] = {
        {1, "ScorE", 100, 100, 0, "Rew1"},      {2, "ScorE", 200, 150, 0, "Rew2"},
        {3, "ScorEGuardian", 5, 0, 15, "Rew33"}, {4, "ScorE", 400, 250, 0, "Rew4"},
        {5, "ScorE", 500, 400, 0, "Rew5"},      {6, "ScorEGuardian", 15, 0, 25, "Rew66"},
        {7, "Level", 31, 600, 35, "Rew7"},      {8, "Lev", 22, 400, 25, "Rew88"},
        {9, "Levelf", 30, 600, 35, "Rew9"},     {10, "ScorE", 1000, 1700, 0, "Rew10"},
        {11, "ScorEGuardian", 50, 0, 250, "Rew111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        prefs.deleteAll();
        prefs.setInt(c.key, c.value);
        open();
        // Only the named mission may pay: ScorE 400 also reaches missions 1 and 2, yet claiming
        // mission 4 gives 250 coins, not 100 + 150 + 250.
        claim(c.mission);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(diamonds(), c.diamonds);
        EXPECT_EQ(prefs.getInt(c.claimKey, 0), 1);
        EXPECT_FALSE(claimable(c.mission));
        claim(c.mission); // a second call pays nothing
        EXPECT_EQ(coins(), c.coins);

        open(); // the next load of the hub, as after a restart
        EXPECT_FALSE(claimable(c.mission));
        // The behaviour was built anew by open(), so the refusal has to come from the stored key
        // and not from a flag in memory.
        press(missions(), "reward" + std::to_string(c.mission));
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(diamonds(), c.diamonds);
        // The panel closed itself after loading, so it is shown again and given a frame before the
        // mark is read.
        obj("PanelMissions")->setActive(true);
        frames(1);
        EXPECT_TRUE(obj("s" + std::to_string(c.mission))->activeSelf()) << "the claimed mark";
    }
}

TEST_F(MissionTest, TheBadgeStaysLitUntilTheLastWaitingRewardIsClaimed) {
    // Reaches the targets of missions 1 and 2 together, leaving one reward waiting after the first
    // claim.
    prefs.setInt("ScorE", 200);
    open();
    claim(1);
    EXPECT_TRUE(obj("Badge")->activeSelf()) << "mission 2 still waits";
    claim(2);
    EXPECT_FALSE(obj("Badge")->activeSelf());
    // The counter is still 200 after the reload, so the badge must go by the claims and not by the
    // targets alone.
    open();
    EXPECT_FALSE(obj("Badge")->activeSelf());
    // The default of -1 makes an absent key fail: the 0 has to be stored.
    EXPECT_EQ(prefs.getInt("ImgMis", -1), 0);
}

TEST_F(MissionTest, AMissionNotReachedCannotBeClaimed) {
    prefs.setInt("ScorE", 99);
    open();
    // The button is hidden, but the operation is called anyway and must check the target itself.
    claim(1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(prefs.getInt("Rew1", 0), 0);
}

} // namespace
} // namespace triada::testing
