/*
 * Steps map time over an energy system and checks its units, its countdown and what it stores
 * under "Ener", "timerRu" and "timeSt". Most tests load a chapter map, where one countdown follows
 * another until five units are there; the others load the energy system alone, where a stored
 * countdown runs out once and stops. Stored values win over those in the scene, so tests that need
 * a certain start write the preferences before loading.
 */
#include "EconomyFixture.h"
#include "MapScenes.h"

#include "ads/AdsManager.h"
#include "economy/maps/ChapterMap.h"
#include "economy/maps/EnergyRefillButton.h"
#include "economy/maps/EnergySystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace triada::testing {
namespace {

class EnergyTest : public EconomyFixture {
protected:
    // The number given here counts only while "Ener" is not stored; a stored value replaces it
    // when the system starts.
    void openMap(int ener) {
        loadJson(mapSceneJson(kArtChapterMap, ener));
        en = obj("Energy")->getComponent<EnergySystem>();
    }
    // An energy system without a map behaviour (a shop, say).
    void openEnergyOnly(int ener) {
        // No icons and no cap are given here, so the system has to run on its own defaults for
        // them.
        loadJson(R"({"objects": [
            {"name": "Timer", "children": [{"name": "TimerText", "components": [{"type": "Text"}]}]},
            {"name": "Energy", "components": [{"type": "EnSystem", "Ener": )" +
                 std::to_string(ener) + R"(, "timerTx": {"ref": "Timer/TimerText"}, "timerTx1": {"ref": "Timer"}}]}
        ]})");
        en = obj("Energy")->getComponent<EnergySystem>();
    }
    std::string shown() { return obj("TimerText")->getComponent<Text>()->text; }
    bool countdownShown() { return obj("Timer")->activeSelf(); }
    // Points into the loaded scene, so it is valid only until the next load; both open functions
    // set it again.
    EnergySystem* en = nullptr;
};

TEST_F(EnergyTest, FullEnergyRunsNoCountdown) {
    openMap(5);
    // Longer than a full countdown of 120 s, so one started by mistake would have finished and
    // shown up in the values below.
    run(130.0, 0.5);
    EXPECT_EQ(en->Ener, 5);
    EXPECT_FALSE(countdownShown());
    EXPECT_EQ(shown(), "120");
    EXPECT_FLOAT_EQ(prefs.getFloat("timeSt", -1), 120.0f);
    EXPECT_EQ(prefs.getInt("timerRu", -1), 0);
    EXPECT_EQ(prefs.getInt("Ener", -1), 5);
}

TEST_F(EnergyTest, OneUnitComesBackEvery120SecondsOfMapTimeUpToFive) {
    openMap(3);
    // Two frames of 0.5 s make the first second. The checks then close in on the due time: no unit
    // at 118 s, one at 121 s, still one at 240 s and the second by 243 s.
    frames(2, 0.5);
    EXPECT_TRUE(countdownShown());
    EXPECT_EQ(prefs.getInt("timerRu", -1), 1);
    run(117.0, 0.5);
    EXPECT_EQ(en->Ener, 3);
    run(3.0, 0.5);
    EXPECT_EQ(en->Ener, 4);
    EXPECT_EQ(prefs.getInt("Ener", -1), 4);
    run(119.0, 0.5);
    EXPECT_EQ(en->Ener, 4);
    run(3.0, 0.5);
    EXPECT_EQ(en->Ener, 5);
    frames(2, 0.5);
    EXPECT_FALSE(countdownShown());
    run(200.0, 0.5);
    EXPECT_EQ(en->Ener, 5);
}

TEST_F(EnergyTest, CountdownTextShowsWholeSecondsWithHalvesToTheEvenNeighbour) {
    struct Row {
        // Quarters and halves are exact in binary, so rows such as 2.75 - 0.25 land exactly on a
        // half: 2.5 shows 2 and 3.5 shows 4. Plain rounding up would show 3 for the first. The row
        // with 0.5 s left already reads 0 while the countdown is still above zero.
        float stored;
        double dt;
        const char* text;
    } rows[] = {
        {2.75f, 0.25, "2"}, {3.75f, 0.25, "4"}, {10.75f, 0.25, "10"}, {10.3f, 0.25, "10"},
        {11.0f, 0.25, "11"}, {0.75f, 0.25, "0"}, {1.75f, 0.25, "2"}, {37.0f, 0.5, "36"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stored) + " - " + std::to_string(row.dt));
        prefs.deleteAll();
        prefs.setFloat("timeSt", row.stored);
        prefs.setInt("timerRu", 1);
        openEnergyOnly(2);
        frames(1, row.dt);
        EXPECT_EQ(shown(), row.text);
        EXPECT_FLOAT_EQ(prefs.getFloat("timeSt", -1), row.stored - static_cast<float>(row.dt));
    }
}

TEST_F(EnergyTest, ACountdownResumesWhereItStopped) {
    // Left mid-countdown: the map had stored the running flag too.
    prefs.setInt("Ener", 4);
    prefs.setInt("timerRu", 1);
    prefs.setFloat("timeSt", 37.0f);
    // The scene says 5 but the stored 4 applies; otherwise the energy would be full and nothing
    // would resume. Of the 37 s left, 36 pass without a unit and the next 2 bring it.
    openMap(5);
    run(36.0, 0.5);
    EXPECT_EQ(en->Ener, 4);
    run(2.0, 0.5);
    EXPECT_EQ(en->Ener, 5);
}

TEST_F(EnergyTest, WithoutAMapARunningCountdownFinishesOnceAndStops) {
    prefs.setInt("Ener", 2);
    prefs.setInt("timerRu", 1);
    prefs.setFloat("timeSt", 10.0f);
    openEnergyOnly(0);
    run(9.0, 0.5);
    EXPECT_EQ(en->Ener, 2);
    EXPECT_TRUE(countdownShown());
    run(2.0, 0.5);
    EXPECT_EQ(en->Ener, 3);
    EXPECT_EQ(prefs.getInt("timerRu", -1), 0);
    EXPECT_FLOAT_EQ(prefs.getFloat("timeSt", -1), 120.0f);
    // More than two full periods pass with only 3 units held, yet nothing comes back, because no
    // map is there to start another countdown.
    run(250.0, 0.5);
    EXPECT_EQ(en->Ener, 3);
    EXPECT_FALSE(countdownShown());
}

TEST_F(EnergyTest, TimeScaleZeroStopsTheCountdown) {
    openMap(2);
    frames(2, 0.5);
    float before = prefs.getFloat("timeSt", -1);
    engine.time().setTimeScale(0);
    frames(50, 0.5);
    EXPECT_FLOAT_EQ(prefs.getFloat("timeSt", -1), before);
}

TEST_F(EnergyTest, IconsShowFullAndEmptyUnitsAndTheSceneCapHidesTheRest) {
    openMap(3);
    // Five units under a cap of three: the next frame cuts the units to 3, and the icons from
    // index 3 on are switched off as well as set to the empty sprite.
    en->numberEner = 3;
    en->Ener = 5;
    frames(1);
    EXPECT_EQ(en->Ener, 3);
    for (int i = 0; i < 5; ++i) {
        Image& icon = *obj("Icon" + std::to_string(i))->getComponent<Image>();
        EXPECT_EQ(icon.enabled(), i < 3) << i;
        EXPECT_EQ(icon.sprite, i < 3 ? "EnergyFull" : "EnergyEmpty") << i;
    }
    en->Ener = 1;
    frames(1);
    EXPECT_EQ(obj("Icon0")->getComponent<Image>()->sprite, "EnergyFull");
    EXPECT_EQ(obj("Icon1")->getComponent<Image>()->sprite, "EnergyEmpty");
}

TEST_F(EnergyTest, AdvertRefillFillsToFiveOnlyWhileTheAdvertFlagIsUp) {
    prefs.setInt("Ener", 2);
    openMap(5);
    GameObject& ads = engine.world().create("Ads");
    AdsManager& am = ads.addComponent<AdsManager>();
    GameObject& refill = engine.world().create("Refill");
    EnergyRefillButton& enn = refill.addComponent<EnergyRefillButton>();
    // These objects are created in code, so no scene data fills their references; they are set by
    // hand before the first frame.
    enn.AdsManager = &am;
    enn.EnSystem = en;
    frames(1);
    enn.D();
    EXPECT_EQ(en->Ener, 2);
    am.ShowVideoReward1 = true;
    enn.D();
    EXPECT_EQ(en->Ener, 5);
    frames(1);
    EXPECT_EQ(prefs.getInt("Ener", -1), 5);
    // The advert flag is still up from before, so the two spent units come back without another
    // advert.
    en->Ener -= 2;
    enn.D();
    EXPECT_EQ(en->Ener, 5);
    EXPECT_TRUE(am.ShowVideoReward1);
    // No frame runs between this and the check, so the cap has no chance to cut the 7 back.
    en->Ener = 7; // above five stays as it is until the cap
    enn.D();
    EXPECT_EQ(en->Ener, 7);
}

} // namespace
} // namespace triada::testing
