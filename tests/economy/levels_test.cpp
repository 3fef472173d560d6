/*
 * Plays the end of a level: something touches the exit, the level's build index is stored if it
 * beats the record, and three seconds later the chapter's map loads. Each chapter has its own
 * exit, controller, preference key and map, and the table test runs through the three of them. The
 * exit reaches its controller through a registration kept per chapter, which outlives a single
 * scene, so the last tests check who holds it and what happens when nobody does.
 */
#include "EconomyFixture.h"
#include "LevelScenes.h"

#include "economy/levels/ChapterLevelController.h"
#include "platform/physics/Collider2D.h"

namespace triada::testing {

namespace {

class LevelCompletion : public EconomyFixture {
protected:
    void SetUp() override {
        // The numbers are build indices, and those are what a finished level stores: completing
        // "Kira 3" writes 13, not 3.
        useScenes({{3, "Art 3"}, {7, "Art 7"}, {8, "Art 8"}, {13, "Kira 3"}, {43, "Fill 3"}, {30, "Map"},
                   {36, "Map1"}, {37, "Map3"}});
        for (const char* art : {"Art 3", "Art 7", "Art 8"}) sceneTexts[art] = levelSceneJson("LevelController", "NextLevel");
        sceneTexts["Kira 3"] = levelSceneJson("LC1", "NextLvL1");
        sceneTexts["Fill 3"] = levelSceneJson("LC3", "NextLvL3");
    }
    void enterLevel(const std::string& name) {
        loadScene(name);
        // The controller has to start, and read the stored record, before anything touches the
        // exit.
        frames(2);
    }
    void touchExit(const char* who) {
        // Moves the object onto the exit and runs one frame so that the contact is reported. To
        // touch again, the object must first be taken away with leaveExit().
        obj(who)->transform().setPosition({20, 0, 0});
        frames(1);
    }
    void leaveExit(const char* who) {
        obj(who)->transform().setPosition({-40, 0, 0});
        frames(1);
    }
    std::string active() { return engine.scenes().activeSceneName(); }
};

// Covers a missing record, a lower one and a higher one. "Fill 3" with 41 stored ends at 43, while
// "Kira 3" with 20 stored keeps 20 because its index is only 13. A level that sets no record still
// returns to the map.
TEST_F(LevelCompletion, StoresOnlyAHigherBuildIndexAndReturnsToTheMapThreeSecondsLater) {
    struct Row {
        const char* level;
        const char* key;
        int before; // -1: absent
        int after;
        const char* map;
    } rows[] = {
        {"Art 7", "LevelComplete", -1, 7, "Map"},   {"Art 3", "LevelComplete", 7, 7, "Map"},
        {"Art 8", "LevelComplete", 7, 8, "Map"},    {"Kira 3", "LevelComplete1", -1, 13, "Map1"},
        {"Kira 3", "LevelComplete1", 20, 20, "Map1"}, {"Fill 3", "LevelComplete3", 41, 43, "Map3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.level) + " with " + std::to_string(row.before));
        prefs.deleteAll();
        if (row.before >= 0) prefs.setInt(row.key, row.before);
        enterLevel(row.level);
        touchExit("Hero");
        if (row.before < 0 || row.after != row.before) {
            EXPECT_EQ(prefs.getInt(row.key, -1), row.after);
        } else {
            EXPECT_EQ(prefs.getInt(row.key, -1), row.before);
        }
        // A chapter must not touch the records of the others.
        for (const char* other : {"LevelComplete", "LevelComplete1", "LevelComplete3"})
            if (std::string(other) != row.key) {
                EXPECT_FALSE(prefs.hasKey(other)) << other;
            }
        // The two runs bracket the delay: still in the level after about 2.9 s, on the map after
        // about 3.1 s.
        run(2.9, 0.02);
        EXPECT_EQ(active(), row.level);
        run(0.2, 0.02);
        EXPECT_EQ(active(), row.map);
    }
}

TEST_F(LevelCompletion, ReplayingAfterAHigherRecordMidLevelKeepsTheStartValueAsTheBar) {
    enterLevel("Art 7");
    // The controller compares with what it read at start. Nothing was stored then, so 7 counts as
    // a new record and replaces the 9.
    prefs.setInt("LevelComplete", 9); // written elsewhere after the controller started
    touchExit("Hero");
    EXPECT_EQ(prefs.getInt("LevelComplete", -1), 7);
}

TEST_F(LevelCompletion, EveryContactArmsAReturnAndTheFirstOneLoadsTheMap) {
    enterLevel("Art 7");
    touchExit("Enemy"); // in the Art chapter anything completes the level
    EXPECT_EQ(prefs.getInt("LevelComplete", -1), 7);
    run(1.0, 0.02);
    // With the key removed, finding 7 again proves that the second contact stored it too.
    prefs.deleteKey("LevelComplete");
    touchExit("Hero");
    EXPECT_EQ(prefs.getInt("LevelComplete", -1), 7); // stored once more
    // About 2.9 s after the first contact but only 1.9 s after the second, so the load that
    // follows within 0.2 s belongs to the first.
    run(1.9, 0.02);
    EXPECT_EQ(builds["Map"], 0);
    run(0.2, 0.02);
    EXPECT_EQ(builds["Map"], 1);
    // The second return would have been due about a second after the first. A count still at 1
    // shows that it did not load the map again.
    run(3.0, 0.02);
    EXPECT_EQ(builds["Map"], 1); // the later timer went with the level
}

TEST_F(LevelCompletion, KiraExitTakesOnlyTheHeroItself) {
    enterLevel("Kira 3");
    touchExit("Enemy");
    leaveExit("Enemy");
    // Only the sword on the hero's child reaches the exit.
    for (Collider2D* c : obj("Hero")->getComponents<Collider2D>()) c->setEnabled(false);
    touchExit("Hero");
    // Longer than the three-second return, so a contact accepted by mistake would have loaded the
    // map by now.
    run(4.0, 0.02);
    EXPECT_FALSE(prefs.hasKey("LevelComplete1"));
    EXPECT_EQ(active(), "Kira 3");
    // The hero is already standing on the exit, so switching its own colliders back on is enough
    // to count as a touch.
    for (Collider2D* c : obj("Hero")->getComponents<Collider2D>()) c->setEnabled(true);
    frames(1);
    EXPECT_EQ(prefs.getInt("LevelComplete1", -1), 13);
    run(3.1, 0.02);
    EXPECT_EQ(active(), "Map1");
}

TEST_F(LevelCompletion, FillExitTakesAnyCollider) {
    enterLevel("Fill 3");
    touchExit("Enemy");
    EXPECT_EQ(prefs.getInt("LevelComplete3", -1), 43);
}

TEST_F(LevelCompletion, TheFirstControllerRegistersAndALaterSceneReplacesAGoneOne) {
    // The extra controller comes later in the scene, so it must not take the registration from the
    // first one.
    sceneTexts["Art 8"] = levelSceneJson("LevelController", "NextLevel",
                                         R"(, {"name": "Second", "components": [{"type": "LevelController"}]})");
    enterLevel("Art 8");
    ASSERT_TRUE(ChapterLevelController::registered(kArtLevels));
    EXPECT_EQ(&ChapterLevelController::registered(kArtLevels)->gameObject(), obj("Controller"));
    enterLevel("Art 7");
    ASSERT_TRUE(ChapterLevelController::registered(kArtLevels));
    // Same name as before but a new object: the one from "Art 8" went with its scene. The index of
    // 7 confirms that the registration follows the current level.
    EXPECT_EQ(&ChapterLevelController::registered(kArtLevels)->gameObject(), obj("Controller"));
    EXPECT_EQ(ChapterLevelController::registered(kArtLevels)->sceneIndex(), 7);
    // Loads the scene with the next build index, here 7 + 1, and the change shows after a frame.
    ChapterLevelController::registered(kArtLevels)->NextLevel();
    frames(1);
    EXPECT_EQ(active(), "Art 8");
}

TEST_F(LevelCompletion, AnExitWithoutItsControllerSaysSoOnce) {
    // The Art exit is paired with the Fill controller, which registers for its own chapter only.
    sceneTexts["Art 7"] = levelSceneJson("LC3", "NextLevel");
    enterLevel("Art 7");
    // Cleared by hand so that the exit cannot find a registration from elsewhere.
    ChapterLevelController::registered(kArtLevels).reset(nullptr);
    touchExit("Hero");
    leaveExit("Hero");
    // The second contact is a fresh one because the hero left in between; it must not repeat the
    // message.
    touchExit("Hero");
    EXPECT_FALSE(prefs.hasKey("LevelComplete"));
    int mentions = 0;
    for (auto& e : errors) mentions += e.find("Exit") != std::string::npos && e.find("LevelController") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

} // namespace
} // namespace triada::testing
