#include "E2eRun.h"

namespace triada::e2e {

namespace {
constexpr float kStartX = -6.0f; // where the hero of every level starts
constexpr int kLevelOne = 1;
constexpr int kMapIndex = 30;

float heroX(const nlohmann::json& dump, const char* hero) {
    const nlohmann::json* o = object(dump, hero);
    return o ? (*o)["position"][0].get<float>() : -1000.0f;
}
} // namespace

using ArtChapter = E2eRun;

// A fresh store: start scene, first hub, Art hub, map, level 1 (one energy unit), a run over
// the pit past the checkpoint to the exit, and back on the map 3 s after the exit.
TEST_F(ArtChapter, LevelOneFromAFreshStoreToTheExitAndBackToTheMap) {
    nlohmann::json mid = play("mid", "--frames 700", "art_level1.txt");
    EXPECT_EQ(mid["scene"], "Art 1");
    EXPECT_EQ(mid["buildIndex"], kLevelOne);
    EXPECT_EQ(storedInt(mid, "Ener"), 4) << "starting the level costs one of five energy units";
    EXPECT_FALSE(component(mid, "Art", "ArtScript")["death"].get<bool>());
    EXPECT_GT(heroX(mid, "Art"), 46.0f) << "the hero is over the pit and past the checkpoint";
    EXPECT_TRUE(component(mid, "Checkpoint 1", "CheckpointController")["point"].get<bool>());
    const int midCoins = storedInt(mid, "Money");
    EXPECT_GE(midCoins, 8) << "coins along the run are collected";
    EXPECT_EQ(object(mid, "Coin 1"), nullptr) << "a collected coin is gone";

    // The exit is touched on frame 813; the map replaces the level at the end of frame 963,
    // 150 frames (3 s) later, and runs from frame 964.
    nlohmann::json beforeExit = play("exit", "--frames 812", "art_level1.txt");
    EXPECT_EQ(storedInt(beforeExit, "LevelComplete"), -1);
    nlohmann::json atExit = play("exit2", "--frames 813", "art_level1.txt");
    EXPECT_EQ(storedInt(atExit, "LevelComplete"), kLevelOne);
    EXPECT_EQ(atExit["scene"], "Art 1");
    nlohmann::json stillThere = play("exit3", "--frames 962", "art_level1.txt");
    EXPECT_EQ(stillThere["scene"], "Art 1");

    nlohmann::json loaded = play("exit4", "--frames 963", "art_level1.txt");
    EXPECT_EQ(loaded["scene"], "Map");
    nlohmann::json map = play("main", "--frames 970", "art_level1.txt");
    EXPECT_EQ(map["scene"], "Map");
    EXPECT_EQ(map["buildIndex"], kMapIndex);
    EXPECT_EQ(storedInt(map, "LevelComplete"), kLevelOne);
    EXPECT_EQ(storedInt(map, "Ener"), 4);
    const int coins = storedInt(map, "Money");
    EXPECT_GE(coins, midCoins);
    ASSERT_NE(levelButton(map, 2), nullptr);
    EXPECT_TRUE(component(map, (*levelButton(map, 2))["name"], "Button")["interactable"].get<bool>());
    ASSERT_NE(levelButton(map, 3), nullptr);
    EXPECT_FALSE(component(map, (*levelButton(map, 3))["name"], "Button")["interactable"].get<bool>());

    // Restarting the game on the same store keeps the coins, the record and the energy.
    nlohmann::json again = play("main", "--scene Map --frames 3");
    EXPECT_EQ(storedInt(again, "Money"), coins);
    EXPECT_EQ(component(again, "MoneyTxT", "Text")["text"], std::to_string(coins));
    EXPECT_EQ(storedInt(again, "LevelComplete"), kLevelOne);
    EXPECT_EQ(storedInt(again, "Ener"), 4);
    EXPECT_TRUE(component(again, (*levelButton(again, 2))["name"], "Button")["interactable"].get<bool>());
}

// Running into the first pit ends the run on the death panel; its restart button loads the
// level again with the hero alive at the start, the coins back and time running.
TEST_F(ArtChapter, PitOpensTheDeathPanelAndRestartReloadsTheLevel) {
    nlohmann::json dead = play("pit", "--scene 'Art 1' --frames 399", "art_pit.txt");
    EXPECT_EQ(dead["scene"], "Art 1");
    EXPECT_TRUE(component(dead, "Art", "ArtScript")["death"].get<bool>());
    ASSERT_NE(object(dead, "PanelDeath"), nullptr);
    EXPECT_TRUE((*object(dead, "PanelDeath"))["active"].get<bool>());
    EXPECT_FALSE((*object(dead, "Panel"))["active"].get<bool>()) << "a pit gives no continue countdown";
    EXPECT_EQ(component(dead, "healthBar", "Image")["fillAmount"].get<float>(), 0.0f);
    EXPECT_LT((*object(dead, "Art"))["position"][1].get<float>(), -4.0f) << "the hero fell below the ground";
    EXPECT_EQ(object(dead, "Coin 1"), nullptr);

    nlohmann::json reloaded = play("pit2", "--scene 'Art 1' --frames 402", "art_pit.txt");
    EXPECT_EQ(reloaded["scene"], "Art 1");
    EXPECT_EQ(reloaded["buildIndex"], kLevelOne);
    EXPECT_FALSE(component(reloaded, "Art", "ArtScript")["death"].get<bool>());
    EXPECT_FALSE((*object(reloaded, "PanelDeath"))["active"].get<bool>());
    EXPECT_NEAR(heroX(reloaded, "Art"), kStartX, 0.1f);
    EXPECT_NE(object(reloaded, "Coin 1"), nullptr) << "the reloaded level has all its coins";

    nlohmann::json running = play("pit3", "--scene 'Art 1' --frames 470", "art_pit.txt");
    EXPECT_GT(heroX(running, "Art"), kStartX + 4.0f) << "time runs again after the restart";
}

// A restart pressed while the interstitial covers the second death panel reloads the level,
// which waits, still, under the advert; once the advert closes, the level runs.
TEST_F(ArtChapter, ARestartUnderAnAdvertRunsOnceTheAdvertCloses) {
    nlohmann::json under = play("ad", "--scene 'Art 1' --frames 880", "art_restart_under_advert.txt");
    EXPECT_EQ(under["timeScale"], 0.0f) << "the advert holds the restarted level still";
    EXPECT_NEAR(heroX(under, "Art"), kStartX, 0.1f);
    EXPECT_FALSE(component(under, "Art", "ArtScript")["death"].get<bool>());

    nlohmann::json after = play("ad2", "--scene 'Art 1' --frames 1200", "art_restart_under_advert.txt");
    EXPECT_EQ(after["scene"], "Art 1");
    EXPECT_EQ(after["timeScale"], 1.0f) << "time runs once the advert is gone";
    EXPECT_FALSE((*object(after, "PanelDeath"))["active"].get<bool>());
    EXPECT_GT(heroX(after, "Art"), kStartX + 4.0f) << "the hero runs again";
}

} // namespace triada::e2e
