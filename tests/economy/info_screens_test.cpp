/*
 * Checks which entries the hero information screens show for a given hero level. The first two
 * tests build small scenes from a table of screens and compare the active entry objects with those
 * whose lowest level has been reached. The level comes from the hero's preference key and is read
 * at start, so it has to be stored before the scene is opened. The last test loads the game's own
 * information scenes and looks for any visible text besides captions and titles.
 */
#include "EconomyFixture.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <map>
#include <set>

namespace triada::testing {
namespace {

// Each screen with its hero holder (switched off) and an object per entry named as the field.
struct Screen {
    const char* type;
    const char* hero;
    const char* heroField;
    // Preference that holds the hero's level. Both Information screens read the same one, while
    // the other two have their own.
    const char* levelKey;
    std::vector<std::pair<const char*, int>> entries; // field, lowest hero level (0: always)
};
// The second test picks rows 0 and 3 by index, so their order matters. The Fill row has no entry
// below level 3, which is why that screen shows nothing at level 1.
const Screen kScreens[] = {
    {"Information", "ArtScript", "art", "Level", {{"TxT", 0}, {"LvL1", 0}, {"LvL2", 3}, {"LvL3", 5}, {"LvL4", 7}, {"LvL5", 8}}},
    {"Information2", "ArtScript", "art", "Level",
     {{"TxT", 0}, {"LvL6", 11}, {"LvL7", 13}, {"LvL8", 15}, {"LvL9", 17}, {"LvL10", 19}, {"LvL11", 21}}},
    {"Info", "KiraScript", "kira", "Lev",
     {{"TxTk", 0}, {"LvL1k", 0}, {"LvL2k", 3}, {"LvL3k", 5}, {"LvL5k", 8}, {"LvL10k", 10}, {"LvL13k", 13}, {"LvL15k", 15}}},
    {"InfFill3", "FillScript", "Fill", "Levelf",
     {{"LvL3", 3}, {"LvL5", 5}, {"LvL8", 8}, {"LvL11", 11}, {"LvL15", 15}, {"LvL17", 17}, {"LvL19", 19}, {"LvL23", 23},
      {"LvL26", 26}, {"LvL29", 29}}},
};

class InfoScreenTest : public EconomyFixture {
protected:
    void open(const Screen& s) {
        std::string objects, fields;
        // The entry objects are not marked inactive, so a missing entry after the first frame is
        // one that the screen itself has hidden.
        for (auto& [f, lvl] : s.entries) {
            objects += R"({"name": ")" + std::string(f) + R"("},)";
            fields += R"(, ")" + std::string(f) + R"(": {"ref": ")" + f + R"("})";
        }
        loadJson(R"({"objects": [)" + objects + R"( {"name": "Hero", "components": [{"type": ")" + s.hero +
                 R"(", "enabled": false}]}, {"name": "Screen", "components": [{"type": ")" + s.type + R"(", ")" +
                 s.heroField + R"(": {"ref": "Hero"})" + fields + "}]}]}");
        frames(1);
    }
    std::set<std::string> shown(const Screen& s) {
        std::set<std::string> out;
        for (auto& [f, lvl] : s.entries)
            if (obj(f)->activeSelf()) out.insert(f);
        return out;
    }
};

TEST_F(InfoScreenTest, EntriesAreShownFromTheStoredHeroLevel) {
    for (const Screen& s : kScreens) {
        // 3, 7 and 15 fall exactly on limits in the table and prove that the limit itself counts.
        // At level 7 the first screen shows LvL4 but not LvL5, which needs 8. 31 lies above the
        // highest limit, 29.
        for (int level : {1, 3, 7, 9, 15, 22, 31}) {
            SCOPED_TRACE(std::string(s.type) + " at level " + std::to_string(level));
            prefs.deleteAll();
            prefs.setInt(s.levelKey, level);
            open(s);
            std::set<std::string> want;
            for (auto& [f, lvl] : s.entries)
                if (lvl <= level) want.insert(f);
            EXPECT_EQ(shown(s), want);
        }
    }
}

TEST_F(InfoScreenTest, WithoutAStoredLevelTheScenesLevelCountsAndEntriesAreNeverHiddenAgain) {
    const Screen& fill = kScreens[3];
    open(fill); // "Levelf" absent, the scene's hero at level 1
    EXPECT_TRUE(shown(fill).empty());
    const Screen& art = kScreens[0];
    prefs.setInt("Level", 7);
    // At level 7 five of the six entries are due. Lowering the stored level to 1 afterwards must
    // leave those five in place.
    open(art);
    EXPECT_EQ(shown(art), (std::set<std::string>{"TxT", "LvL1", "LvL2", "LvL3", "LvL4"}));
    prefs.setInt("Level", 1); // the stored level is read only on start
    frames(2);
    EXPECT_EQ(shown(art).size(), 5u);
}

// The real information scenes say something beyond their title and buttons at every hero
// level, a new Fill included.
TEST_F(InfoScreenTest, EachInformationSceneSaysSomethingAtEveryLevel) {
    const std::pair<const char*, const char*> scenes[] = {
        {"Information", "Level"}, {"Information2", "Level"}, {"I1nformation", "Lev"}, {"InformationFill", "Levelf"}};
    for (auto& [scene, key] : scenes) {
        // Going through each level catches gaps between limits, such as the levels below a
        // screen's first entry.
        for (int level = 1; level <= 31; ++level) {
            SCOPED_TRACE(std::string(scene) + " at level " + std::to_string(level));
            prefs.deleteAll();
            prefs.setInt(key, level);
            loadScene(scene);
            frames(2);
            int said = 0;
            // Only texts on active objects are visited, so hidden entries do not count.
            engine.world().forEachActive<Text>([&](Text& t) {
                bool label = false; // a button's caption or the title
                // The walk starts at the text's own object and goes up to the root, since a
                // caption usually sits on a child of its button.
                for (Transform* p = &t.gameObject().transform(); p; p = p->parent())
                    label = label || p->gameObject().getComponent<Button>() || p->gameObject().name() == "Title";
                if (!label && !t.text.empty()) ++said;
            });
            EXPECT_GT(said, 0);
        }
    }
}

} // namespace
} // namespace triada::testing
