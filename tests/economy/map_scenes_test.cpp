/*
 * Checks the wiring stored in the game's scenes by loading them by name: the level buttons of
 * three maps must carry the right build indices, and the hub, map and back buttons must lead to
 * the expected scenes. Both tests walk a table, loading the scene of each row afresh and running
 * one frame before looking up objects. The first reads the button bindings without firing them,
 * while the second clicks and follows the load.
 */
#include "EconomyFixture.h"

#include "economy/maps/ChapterMap.h"
#include "economy/maps/EnergySystem.h"
#include "platform/ui/Button.h"

namespace triada::testing {
namespace {

// The shipped map scenes: every level button passes the build index of its level, in play
// order, and the chapter's fields are bound to the buttons of levels 2 to 15.
TEST_F(EconomyFixture, ShippedMapsBindEachLevelButtonToItsBuildIndex) {
    struct Row {
        const char* scene;
        const ChapterMapKind* kind;
    } rows[] = {{"Map", &kArtChapterMap}, {"Map1", &kKiraChapterMap}, {"Map3", &kFillChapterMap}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        loadScene(row.scene);
        frames(1);
        GameObject* levels = obj("Levels");
        ASSERT_NE(levels, nullptr);
        auto* map = levels->getComponent<ChapterMap>();
        ASSERT_NE(map, nullptr);
        EXPECT_STREQ(map->kind().typeName, row.kind->typeName);
        const std::vector<int>& indices = row.kind->levels.buildIndices();
        // There is one index more than there are button fields, because the chapter's first level
        // has its own button. Field i therefore pairs with indices[i + 1]: field 0 belongs to the
        // second level.
        ASSERT_EQ(indices.size(), 15u);
        // The first level's button is not among the fields and stays open.
        Button* first = obj("Level 1")->getComponent<Button>();
        ASSERT_EQ(first->onClick.size(), 1u);
        EXPECT_EQ(first->onClick[0].arg, indices[0]);
        EXPECT_TRUE(first->interactable);
        for (int i = 0; i < ChapterMapKind::kButtons; ++i) {
            Button& b = *map->levelButtons[i];
            EXPECT_EQ(b.gameObject().name(), row.kind->buttonFields[i]);
            // A fatal check, because the lines below read onClick[0], which would be out of range
            // on an empty list.
            ASSERT_EQ(b.onClick.size(), 1u);
            EXPECT_EQ(b.onClick[0].method->name, "LoadTo");
            EXPECT_EQ(b.onClick[0].arg, indices[i + 1]) << row.kind->buttonFields[i];
            EXPECT_FALSE(b.interactable);
        }
        EXPECT_EQ(obj("Energy")->getComponent<EnergySystem>()->ener.size(), 5u);
    }
}

TEST_F(EconomyFixture, HubsAndTheHeroChoiceLeadToEachOther) {
    struct Row {
        const char* from;
        const char* button;
        const char* to;
    } rows[] = {{"(1)", "ArtButton", "Menu"},        {"(1)", "KiraButton", "Menu(1)"},
                {"(1)", "FillButton", "Menu(3)"},    {"Menu", "MapButton", "Map"},
                {"Menu(1)", "MapButton", "Map1"},    {"Menu(3)", "MapButton", "Map3"},
                {"Menu", "BackButton", "(1)"},       {"Map", "BackButton", "Menu"},
                {"Map1", "BackButton", "Menu(1)"},   {"Map3", "BackButton", "Menu(3)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " " + row.button);
        loadScene(row.from);
        frames(1);
        GameObject* b = obj(row.button);
        ASSERT_NE(b, nullptr);
        b->getComponent<Button>()->click();
        // The click only requests a scene; the load is carried out in this frame, so the active
        // name is read after it.
        frames(1);
        EXPECT_EQ(engine.scenes().activeSceneName(), row.to);
    }
}

} // namespace
} // namespace triada::testing
