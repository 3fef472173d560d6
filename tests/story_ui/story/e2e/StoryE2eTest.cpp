#include "E2eRun.h"


namespace triada::e2e {

namespace {
constexpr float kBoxShown = -330; // the dialogue box's place on screen while it is open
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

// The middle and the end of each chapter: in the talk zone past the map level's start the prompt
// shows, and pressing it (frame 60) opens the box typing the level's first line.
TEST_F(StoryRun, MapLevelTalkZonesTypeTheirFirstLine) {
    const std::pair<const char*, std::string> levels[] = {
        {"Art 8", "Арт: Вот и застава. Ворота открыты, стражей нет."},
        {"Art 15", "Старик: Это последний перевал. За ним логово Моргарта."},
        {"Kira 8", "Кира: Застава позади, а моих людей всё нет."},
        {"Kira 15", "Кира: Вот и твоё логово, Моргарт."},
        {"Fill 8", "Травница: Филл, птенец растёт быстрее, чем я думала."},
        {"Fill 15", "Травница: Дальше края леса Моргарт не пройдёт."},
    };
    for (const auto& [level, first] : levels) {
        SCOPED_TRACE(level);
        const std::string args = "--scene \"" + std::string(level) + "\" --fields Text --frames ";
        nlohmann::json inZone = play(level, args + "59", "map_talk.txt");
        EXPECT_EQ(y(inZone, "DialoguePrompt"), kPromptShown) << "the hero stands in the talk zone";
        EXPECT_EQ(y(inZone, "DialogueBox"), kBoxHidden);

        nlohmann::json typing = play(level, args + "65", "map_talk.txt");
        const std::string part = boxText(typing);
        EXPECT_FALSE(part.empty());
        EXPECT_LT(part.size(), first.size()) << "still typing";
        EXPECT_EQ(first.compare(0, part.size(), part), 0) << part;

        nlohmann::json typed = play(level, args + "150", "map_talk.txt");
        EXPECT_EQ(boxText(typed), first);
        EXPECT_EQ(y(typed, "DialogueBox"), kBoxShown);
    }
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
        storeInt(c.name, "damage", 6000);
        if (c.before) storeInt(c.name, "ScorEGuardian", c.before);
        const std::string fields = " --fields ArtScript.ScorEGuardian,ArtScript.death,Enemy.health";
        nlohmann::json fight = play(c.name, "--scene \"Art 2\" --frames 200" + fields, "art2_guardian.txt");
        EXPECT_EQ(object(fight, "Guardian"), nullptr) << c.name << ": the guardian is beaten";
        EXPECT_EQ(storedInt(fight, "ScorEGuardian"), c.before + 1) << c.name;
        EXPECT_FALSE(component(fight, "Art", "ArtScript")["death"].get<bool>()) << c.name;
        EXPECT_FALSE((*object(fight, "Krip"))["active"].get<bool>()) << c.name << ": no Krip in the level it was won in";

        nlohmann::json next = play(c.name, "--scene \"Art 1\" --frames 3 --fields Krip");
        ASSERT_NE(object(next, "Krip"), nullptr);
        EXPECT_EQ((*object(next, "Krip"))["active"].get<bool>(), c.krip) << c.name << ": the next level's start";
    }
}

// Morgart's encounter, once in each chapter: he talks in the zone; at the end of the talk he walks
// off through the hero, passable for 2.5 s, and the dialogue manager leaves the scene with him.
struct MorgartCase {
    const char* scene;
    const char* script;
    const char* lastLine;
    const char* hero;      // the hero's object
    const char* heroField; // Type.field of its dead flag
};

TEST_F(StoryRun, MorgartTalksThenWalksOffInEachChapter) {
    const MorgartCase cases[] = {
        {"Kira 1", "kira1_morgart.txt", "Моргарт: Смелая. Встретимся у заставы.", "Kira", "KiraScript.death1"},
        {"Art 2", "morgart_talk.txt", "Моргарт: Посмотрим, надолго ли тебя хватит.", "Art", "ArtScript.death"},
        {"Fill 2", "morgart_talk.txt", "Моргарт: Как скажешь. Они уже ждут.", "Fill", "FillScript.death"},
    };
    for (const MorgartCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string field = c.heroField;
        const std::string type = field.substr(0, field.find('.')), flag = field.substr(field.find('.') + 1);
        const std::string args = std::string("--scene \"") + c.scene +
                                 "\" --fields Text,CapsuleCollider2D.isTrigger," + field + " --frames ";
        const std::string store = std::string(c.hero) + "-";
        nlohmann::json talking = play(store + "a", args + "559", c.script);
        EXPECT_NE(object(talking, "DialogueManager"), nullptr);
        EXPECT_EQ(boxText(talking), c.lastLine);
        ASSERT_NE(object(talking, "Morgart"), nullptr);
        const float stood = (*object(talking, "Morgart"))["position"][0].get<float>();

        nlohmann::json leaving = play(store + "b", args + "600", c.script);
        EXPECT_EQ(object(leaving, "DialogueManager"), nullptr) << "the manager leaves with the figure";
        EXPECT_TRUE(component(leaving, "Morgart", "CapsuleCollider2D")["isTrigger"].get<bool>()) << "passable";
        EXPECT_EQ(y(leaving, "DialogueBox"), kBoxHidden);

        nlohmann::json gone = play(store + "c", args + "700", c.script);
        const auto& figure = *object(gone, "Morgart");
        EXPECT_GT(figure["position"][0].get<float>(), stood + 3) << "towards its retreat point";
        EXPECT_NEAR(figure["position"][1].get<float>(), (*object(talking, "Morgart"))["position"][1].get<float>(),
                    0.05f)
            << "on the ground all the way";
        EXPECT_FALSE(component(gone, "Morgart", "CapsuleCollider2D")["isTrigger"].get<bool>()) << "solid again";
        EXPECT_FALSE(component(gone, c.hero, type.c_str())[flag].get<bool>());
    }
}

// Fill level 1: the egg behind the start. Its prompt starts the talk and, 3 s later, the hatching:
// the countdown shows, the small creature comes out 2 s on, "Поздравляем!" after 15 s, the big
// one at 18 s and the box at two minutes.
TEST_F(StoryRun, FillLevelOneEggHatches) {
    struct Step {
        int frame;
        bool countdown, egg, little, big, box;
        const char* text;
    };
    for (Step s : {Step{209, false, true, false, false, false, ""}, Step{212, true, true, false, false, false, "15"},
                   Step{312, true, false, true, false, false, "13"},
                   Step{965, true, false, true, false, false, "Поздравляем!"},
                   Step{6215, true, false, true, true, true, "Поздравляем!"}}) {
        nlohmann::json d = play("egg", "--scene \"Fill 1\" --fields Text --frames " + std::to_string(s.frame),
                                "fill1_egg.txt");
        std::string at = "frame " + std::to_string(s.frame);
        auto shown = [&](const char* name) { return (*object(d, name))["active"].get<bool>(); };
        EXPECT_EQ(shown("HatchCountdown"), s.countdown) << at;
        EXPECT_EQ(shown("Egg"), s.egg) << at;
        EXPECT_EQ(shown("LitlePriority"), s.little) << at;
        EXPECT_EQ(shown("BigPriority"), s.big) << at;
        EXPECT_EQ(shown("HatchBox"), s.box) << at;
        EXPECT_EQ(component(d, "HatchCountdown", "Text")["text"], s.text) << at;
        EXPECT_FALSE(shown("EggPrompt")) << at << ": the egg's prompt is used once";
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
