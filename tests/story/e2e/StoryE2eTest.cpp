#include "E2eRun.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace triada::e2e {

namespace {
constexpr float kBoxShown = -400; // the dialogue box's place on screen while it is open
constexpr float kBoxHidden = 420;
constexpr float kPromptShown = 300;

float y(const nlohmann::json& dump, const char* name) {
    const nlohmann::json* o = object(dump, name);
    return o ? (*o)["position"][1].get<float>() : -1000.0f;
}
std::string boxText(const nlohmann::json& dump) {
    return component(dump, "DialogueText", "Text")["text"].get<std::string>();
}
} // namespace

// A save store seeded through the save-store tool, for runs that start from a given progress.
class SeededStore {
public:
    explicit SeededStore(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("triada-story-" + std::to_string(::getpid()) + "-" + name + ".db")) {
        clear();
    }
    ~SeededStore() { clear(); }
    void setInt(const std::string& key, int v) {
        std::string cmd = std::string(TRIADA_PREFS_TOOL) + " '" + path_.string() + "' set " + key + " int " +
                          std::to_string(v) + " >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::string arg() const { return " --prefs '" + path_.string() + "'"; }

private:
    void clear() {
        for (auto ext : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(path_.string() + ext);
    }
    std::filesystem::path path_;
};

using StoryRun = E2eRun;

// Art level 1 loaded directly: the hero walks into the talk zone, presses the prompt and reads
// the five sentences through the continue button; the press after the last closes the box.
TEST_F(StoryRun, ArtLevelOneTalkZoneFromThePromptToTheClosedBox) {
    const std::string args = "--scene \"Art 1\" --fields Text,ArtScript.death --frames ";
    nlohmann::json before = play("a", args + "10", "art1_talk.txt");
    EXPECT_EQ(y(before, "DialogueBox"), kBoxHidden);
    EXPECT_LT(y(before, "DialoguePrompt"), 0) << "no prompt away from the zone";

    nlohmann::json inZone = play("b", args + "119", "art1_talk.txt");
    EXPECT_EQ(y(inZone, "DialoguePrompt"), kPromptShown) << "the hero stands in the talk zone";
    EXPECT_EQ(boxText(inZone), "");

    nlohmann::json typing = play("c", args + "130", "art1_talk.txt");
    EXPECT_EQ(boxText(typing), "Старик: Арт") << "the first letter on the press of frame 120, one more each frame";
    EXPECT_LT(y(typing, "DialoguePrompt"), 0) << "the prompt hides while the box is open";

    nlohmann::json last = play("d", args + "600", "art1_talk.txt");
    EXPECT_EQ(boxText(last), "Арт: Пусть попробуют.");
    EXPECT_EQ(y(last, "DialogueBox"), kBoxShown);

    nlohmann::json closed = play("e", args + "660", "art1_talk.txt");
    EXPECT_EQ(y(closed, "DialogueBox"), kBoxHidden) << "the press after the last sentence closes the box";
    EXPECT_FALSE(component(closed, "Art", "ArtScript")["death"].get<bool>());
}

// Art level 2: the hero turns back to the guardian at the old gate and beats it (the stored
// "damage" the hero reads on its start makes one strike enough). From 14 guardians beaten the
// count reaches 15, and the next level starts with the Krip ally at the hero's side.
TEST_F(StoryRun, BeatingTheGuardianCountsItAndTheFifteenthBringsTheKrip) {
    struct Case {
        const char* name;
        int before;
        bool krip;
    };
    for (Case c : {Case{"fresh", 0, false}, Case{"fourteen", 14, true}}) {
        SeededStore store(c.name);
        store.setInt("damage", 6000);
        if (c.before) store.setInt("ScorEGuardian", c.before);
        const std::string fields = " --fields ArtScript.ScorEGuardian,ArtScript.death,Enemy.health";
        nlohmann::json fight = play(c.name, "--scene \"Art 2\" --frames 200" + fields + store.arg(), "art2_guardian.txt");
        EXPECT_EQ(object(fight, "Guardian"), nullptr) << c.name << ": the guardian is beaten";
        EXPECT_EQ(storedInt(fight, "ScorEGuardian"), c.before + 1) << c.name;
        EXPECT_FALSE(component(fight, "Art", "ArtScript")["death"].get<bool>()) << c.name;
        EXPECT_FALSE((*object(fight, "Krip"))["active"].get<bool>()) << c.name << ": no Krip in the level it was won in";

        nlohmann::json next = play(c.name, "--scene \"Art 1\" --frames 3 --fields Krip" + store.arg());
        ASSERT_NE(object(next, "Krip"), nullptr);
        EXPECT_EQ((*object(next, "Krip"))["active"].get<bool>(), c.krip) << c.name << ": the next level's start";
    }
}

int countNamed(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name) ++n;
    return n;
}

// The New Year scenes: five snowmen appear together 5 s after the start; the first scene also has
// Father Frost with his staff, and its music is the New Year tune.
TEST_F(StoryRun, NewYearScenesGetTheirFiveSnowmenAfterFiveSeconds) {
    for (const char* scene : {"NewYear", "NewYear(1)", "NewYear(2)"}) {
        const std::string args = std::string("--scene \"") + scene + "\" --fields Enemy.Snowman,AudioSource --frames ";
        nlohmann::json before = play(scene, args + "249");
        EXPECT_EQ(countNamed(before, "Snowman"), 0) << scene;
        nlohmann::json after = play(scene, args + "252");
        EXPECT_EQ(countNamed(after, "Snowman"), 5) << scene;
        EXPECT_EQ(component(after, "Music", "AudioSource")["clip"], "music_newyear") << scene;
        EXPECT_EQ(object(after, "ДедМороз") != nullptr, std::string(scene) == "NewYear") << scene;
    }
}

} // namespace triada::e2e
