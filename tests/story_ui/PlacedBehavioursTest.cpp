#include "support/GameFixture.h"

#include "heroes/projectiles/StandaloneGun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PointerDispatch.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace triada::testing {
namespace {

// The small behaviours of the levels and hubs, in the scenes a player plays.
class PlacedBehaviours : public GameFixture {
protected:
    std::string text(const std::string& name) { return obj(name)->getComponent<Text>()->text; }
    void press(const std::string& name, PointerPhase phase) {
        PointerEvent ev;
        dispatchPointer(*engine.world().find(name), phase, ev);
    }
};

// The Art hub's hero screen follows the stored stats while the hub is open.
TEST_F(PlacedBehaviours, TheArtHubKeepsItsHeroScreenUpToDate) {
    prefs.setInt("Level", 4);
    loadScene("Menu");
    frames(2);
    EXPECT_EQ(text("LeveLText"), "4");
    prefs.setInt("Level", 7);
    prefs.setFloat("startHealth", 250);
    frames(1);
    EXPECT_EQ(text("LeveLText"), "7");
    EXPECT_EQ(text("HealthText"), "250");
}

// The Art levels, scene-file and map alike, show the guardians beaten towards the Krip ally.
TEST_F(PlacedBehaviours, TheArtLevelsShowTheGuardiansTowardsTheAlly) {
    for (const char* level : {"Art 1", "Art 4"}) {
        for (auto [stored, shown] : {std::pair{4, "4/15"}, std::pair{15, "15/15"}, std::pair{22, "15/15"}}) {
            prefs.setInt("ScorEGuardian", stored);
            loadScene(level);
            frames(1);
            EXPECT_EQ(text("Progress3"), shown) << level << " with " << stored;
        }
    }
}

// Every level's camera writes its two Flip values; the pause button clicks.
TEST_F(PlacedBehaviours, EveryLevelWritesItsFlipValuesAndItsPauseButtonClicks) {
    for (const char* level : {"Art 1", "Kira 3", "Fill 2"}) {
        prefs.deleteAll();
        loadScene(level);
        frames(2);
        EXPECT_EQ(prefs.getFloat("Flipp1", 0), 1.0f) << level;
        EXPECT_EQ(prefs.getFloat("Flipp2", 0), -1.0f) << level;
        AudioSource* click = obj("ClickSound")->getComponent<AudioSource>();
        EXPECT_FALSE(click->isPlaying());
        press("PauseButton", PointerPhase::Click);
        EXPECT_TRUE(obj("PanelPause")->activeSelf()) << level;
        EXPECT_TRUE(click->isPlaying()) << level;
    }
}

// Unlocked, the Art chapter's ally fires a round of its own while the shotgun's button is held,
// at most one every 2 s.
TEST_F(PlacedBehaviours, TheAllyFiresWithTheShotgun) {
    prefs.setInt("ScorEGuardian", 15);
    prefs.setInt("Level", 11);
    loadScene("Art 1");
    frames(2);
    ASSERT_TRUE(obj("Krip")->activeSelf());
    StandaloneGun* gun = obj("Krip")->getComponent<StandaloneGun>();
    ASSERT_NE(gun, nullptr);
    press("ReplButton", PointerPhase::Click); // the shotgun
    frames(2);
    ASSERT_TRUE(obj("ShotgunPanel")->activeSelf());
    press("FireButton", PointerPhase::Down);
    frames(2);
    EXPECT_FALSE(gun->gun) << "fired, reloading";
    frames(90);
    EXPECT_FALSE(gun->gun) << "fired again after 2 s";
    press("FireButton", PointerPhase::Up);
    frames(110);
    EXPECT_TRUE(gun->gun) << "let go, it stays loaded";
}

} // namespace
} // namespace triada::testing
