#include "E2eRun.h"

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

} // namespace triada::e2e
