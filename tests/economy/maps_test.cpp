/*
 * Drives the chapter map and its energy system on small scenes built from JSON, with the stored
 * preferences as both input and result. A test writes its keys first, then openMap builds the
 * scene and runs the frame in which the map takes them up. After that the test calls the map's
 * operations and reads the buttons, the energy and the store. LevelStart adds a short build order
 * and notes the stored energy as each scene is built, which shows whether a unit was spent before
 * the load.
 */
#include "EconomyFixture.h"
#include "MapScenes.h"

#include "economy/maps/ChapterMap.h"
#include "economy/maps/EnergySystem.h"
#include "platform/core/PointerDispatch.h"
#include "platform/ui/Button.h"

namespace triada::testing {
namespace {

class ChapterMapTest : public EconomyFixture {
protected:
    // Preferences must be set before this call, since the map starts in the frame run here. The
    // `ener` argument goes into the scene, but a stored "Ener" wins: with 1 stored and 5 passed,
    // the energy system starts at 1.
    ChapterMap& openMap(const ChapterMapKind& kind, int ener) {
        loadJson(mapSceneJson(kind, ener));
        frames(1);
        return *obj("Levels")->getComponent<ChapterMap>();
    }
    Button& button(const char* name) { return *obj(name)->getComponent<Button>(); }
    // Finds the buttons by field name, so scene objects must be named like the fields. The first
    // level's button is not a field and is not counted.
    int openCount(const ChapterMapKind& kind) {
        int n = 0;
        for (const char* f : kind.buttonFields) n += button(f).interactable ? 1 : 0;
        return n;
    }
};

// One stored record and the buttons it should open. Open buttons form an unbroken run from the
// first field, so a count is enough to tell which they are.
struct UnlockRow {
    const ChapterMapKind* kind;
    int record;
    int open;             // buttons unlocked, counted from the chapter's first button
    const char* lastOpen; // the last unlocked button by name, null for none
};

TEST_F(ChapterMapTest, CompletionRecordUnlocksTheButtonsOfTheChapterInOrder) {
    // Records are build indices, and a chapter's indices come in two runs with a gap. On the Art
    // map 1 to 10 open as many buttons, 11 to 20 belong elsewhere and open none, and 21 opens 21 -
    // 10 = 11. Kira counts from 11, so 20 opens 10 and 31 opens 31 - 20 = 11. Fill has one run,
    // where 41 opens 1. Past a chapter's end the count stays at 14.
    const UnlockRow rows[] = {
        {&kArtChapterMap, 0, 0, nullptr},
        {&kArtChapterMap, 1, 1, "level2Btn"},
        {&kArtChapterMap, 7, 7, "level8Btn"},
        {&kArtChapterMap, 10, 10, "level11Btn"},
        {&kArtChapterMap, 11, 0, nullptr}, // a Kira index on the Art map
        {&kArtChapterMap, 15, 0, nullptr},
        {&kArtChapterMap, 20, 0, nullptr},
        {&kArtChapterMap, 21, 11, "level12Btn"},
        {&kArtChapterMap, 22, 12, "level13Btn"},
        {&kArtChapterMap, 24, 14, "level15Btn"},
        {&kArtChapterMap, 25, 14, "level15Btn"},
        {&kArtChapterMap, 40, 14, "level15Btn"},
        {&kArtChapterMap, -3, 0, nullptr},
        {&kKiraChapterMap, 10, 0, nullptr},
        {&kKiraChapterMap, 11, 1, "level12Btn"},
        {&kKiraChapterMap, 19, 9, "level20Btn"},
        {&kKiraChapterMap, 20, 10, "level31Btn"},
        {&kKiraChapterMap, 25, 0, nullptr},
        {&kKiraChapterMap, 30, 0, nullptr},
        {&kKiraChapterMap, 31, 11, "level32Btn"},
        {&kKiraChapterMap, 34, 14, "level35Btn"},
        {&kKiraChapterMap, 35, 14, "level35Btn"},
        {&kFillChapterMap, 25, 0, nullptr},
        {&kFillChapterMap, 40, 0, nullptr},
        {&kFillChapterMap, 41, 1, "level32Btn"},
        {&kFillChapterMap, 50, 10, "level41Btn"},
        {&kFillChapterMap, 54, 14, "level45Btn"},
        {&kFillChapterMap, 55, 14, "level45Btn"},
        {&kFillChapterMap, 90, 14, "level45Btn"},
    };
    for (const UnlockRow& row : rows) {
        SCOPED_TRACE(std::string(row.kind->typeName) + " record " + std::to_string(row.record));
        // The rows share one store, so a record left by the previous row would otherwise still be
        // there.
        prefs.deleteAll();
        prefs.setInt(row.kind->recordKey.name, row.record);
        // A record of another chapter must not leak in.
        for (const char* other : {"LevelComplete", "LevelComplete1", "LevelComplete3"})
            if (std::string(other) != row.kind->recordKey.name) prefs.setInt(other, 25);
        ChapterMap& map = openMap(*row.kind, 5);
        EXPECT_EQ(map.levelComplete, row.record);
        EXPECT_EQ(openCount(*row.kind), row.open);
        for (int i = 0; i < ChapterMapKind::kButtons; ++i)
            EXPECT_EQ(button(row.kind->buttonFields[i]).interactable, i < row.open) << row.kind->buttonFields[i];
        // The loop above takes its names from the kind itself and could not notice a misordered
        // list. The literal name pins the order, such as Kira's step from level20Btn to
        // level31Btn.
        if (row.lastOpen) {
            EXPECT_TRUE(button(row.lastOpen).interactable);
        }
    }
}

TEST_F(ChapterMapTest, AbsentRecordLocksEverythingEvenButtonsSetOpenInTheScene) {
    ChapterMap& map = openMap(kArtChapterMap, 5);
    EXPECT_EQ(map.levelComplete, 0);
    EXPECT_EQ(openCount(kArtChapterMap), 0);
    map.Run();
    EXPECT_EQ(openCount(kArtChapterMap), 14);
    // Gives a late write the chance to happen before the key is checked.
    frames(2);
    EXPECT_FALSE(prefs.hasKey("LevelComplete")); // Run stores nothing
}

TEST_F(ChapterMapTest, RecordFieldsAndRefillOperationFollowTheChapter) {
    struct Row {
        const char* type;
        const char* recordField; // null: not a scene field
        bool refill;
    } rows[] = {{"MainMenu", "levelComplete", false}, {"MainMenu1", "levelComplete1", true},
                {"MainMenu3", nullptr, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const TypeInfo* t = engine.types().find(row.type);
        ASSERT_NE(t, nullptr);
        // A type may expose its own record field and neither of the others; for MainMenu3 all
        // three must be absent.
        for (const char* f : {"levelComplete", "levelComplete1", "levelComplete3"})
            EXPECT_EQ(t->field(f) != nullptr, row.recordField && std::string(f) == row.recordField) << f;
        EXPECT_EQ(t->method("end1") != nullptr, row.refill);
        for (const char* op : {"LoadTo", "Reset", "Run"}) EXPECT_NE(t->method(op), nullptr) << op;
        // The map buttons pass a build index through their binding, so the operation has to accept
        // an int.
        EXPECT_TRUE(t->method("LoadTo")->takesInt);
    }
}

TEST_F(ChapterMapTest, RefillButtonAddsAUnitAndTheCapFollowsOnTheNextFrame) {
    prefs.setInt("Ener", 5);
    ChapterMap& map = openMap(kKiraChapterMap, 5);
    EnergySystem& en = *obj("Energy")->getComponent<EnergySystem>();
    map.end1();
    // The unit is added without regard to the cap, so 6 is visible until the energy system's next
    // frame cuts it to 5.
    EXPECT_EQ(en.Ener, 6);
    frames(1);
    EXPECT_EQ(en.Ener, 5);
    en.Ener = 2;
    map.end1();
    frames(1);
    EXPECT_EQ(en.Ener, 3);
    EXPECT_EQ(prefs.getInt("Ener", -1), 3);
}

class LevelStart : public ChapterMapTest {
protected:
    void SetUp() override {
        // Index 25 is left out on purpose: one test asks for it as a level that cannot be loaded.
        useScenes({{0, "Start"}, {2, "Level 2"}, {30, "Map"}});
        // Runs while a scene is being built, so it captures what had reached the store by then; -1
        // means the key was absent.
        onBuild = [this](const std::string& name) { enerWhenBuilt[name] = prefs.getInt("Ener", -1); };
    }
    std::map<std::string, int> enerWhenBuilt;
};

TEST_F(LevelStart, SpendsOneUnitAndStoresItBeforeTheLevelStarts) {
    prefs.setInt("Ener", 1);
    openMap(kArtChapterMap, 5);
    EnergySystem& en = *obj("Energy")->getComponent<EnergySystem>();
    ASSERT_EQ(en.Ener, 1);
    // A press that comes after the map's frame step: the load at the end of the frame is next.
    obj("Levels")->getComponent<ChapterMap>()->LoadTo(2);
    EXPECT_EQ(en.Ener, 0);
    // Performs the load without another frame. A frame would let the energy system write its value
    // first and hide a LoadTo that did not store the spent unit itself.
    engine.scenes().performPendingLoad();
    EXPECT_EQ(engine.scenes().activeSceneName(), "Level 2");
    EXPECT_EQ(enerWhenBuilt["Level 2"], 0);
}

TEST_F(LevelStart, WithoutEnergyAPressDoesNothing) {
    prefs.setInt("Ener", 0);
    ChapterMap& map = openMap(kArtChapterMap, 5);
    // Counting loads also catches a reload of the same scene, which a name comparison would miss.
    auto loads = engine.scenes().loadsDone();
    map.LoadTo(2);
    frames(3);
    EXPECT_EQ(engine.scenes().loadsDone(), loads);
    EXPECT_EQ(obj("Energy")->getComponent<EnergySystem>()->Ener, 0);
    EXPECT_EQ(prefs.getInt("Ener", -1), 0);
}

TEST_F(LevelStart, ALevelMissingFromTheBuildOrderCostsNothingAndIsReported) {
    prefs.setInt("Ener", 3);
    openMap(kArtChapterMap, 5);
    // The call goes through a button and the pointer dispatcher, as a player's press does, so that
    // the failed load ends up in the reported errors.
    GameObject& press = engine.world().create("Press");
    Button& b = press.addComponent<Button>();
    MethodBinding call;
    call.target = obj("Levels")->getComponent<ChapterMap>();
    call.method = engine.types().find("MainMenu")->method("LoadTo");
    call.arg = 25;
    b.onClick.push_back(call);
    frames(1);
    dispatchPointer(press, PointerPhase::Click, PointerEvent{});
    frames(1);
    EXPECT_EQ(obj("Energy")->getComponent<EnergySystem>()->Ener, 3);
    EXPECT_EQ(engine.scenes().activeSceneName(), "");
    EXPECT_FALSE(errors.empty());
}

TEST_F(ChapterMapTest, ResetLocksTheButtonsWipesTheStoreAndTheMapWritesItsEnergyBack) {
    prefs.setInt("LevelComplete", 25);
    prefs.setInt("Money", 400);
    prefs.setInt("Level", 9);
    prefs.setInt("Ener", 3);
    ChapterMap& map = openMap(kArtChapterMap, 5);
    // Record 25 opens all 14 buttons, so the zero after the reset is a real change.
    ASSERT_EQ(openCount(kArtChapterMap), 14);
    map.Reset();
    EXPECT_EQ(openCount(kArtChapterMap), 0);
    EXPECT_TRUE(prefs.keys().empty());
    // The store is empty here, but the energy system still holds 3 in memory and writes it back in
    // this frame, along with its timer keys.
    frames(1);
    EXPECT_EQ(prefs.getInt("Ener", -1), 3);
    EXPECT_TRUE(prefs.hasKey("timeSt"));
    EXPECT_EQ(prefs.getInt("timerRu", -1), 1);
    for (const char* gone : {"LevelComplete", "Money", "Level"}) EXPECT_FALSE(prefs.hasKey(gone)) << gone;
}

} // namespace
} // namespace triada::testing
