/*
 * Plays the hatching scene frame by frame and checks when its objects appear. A JSON scene built
 * around one countdown length is loaded afresh for each test, which then lets the hatching begin
 * through a dialogue or a direct StartPriority call, or leaves it unstarted, and advances the
 * clock in 0.02 s frames. What is checked is mostly visible state: which objects are active, the
 * countdown text and the motion of the small creature. load has to come first, because it fills
 * the hatch pointer.
 */
#include "support/GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"
#include "story_ui/hatching/EggHatching.h"
#include "story_ui/hatching/HatchedCreature.h"

#include <string>

namespace triada::testing {
namespace {

// The hatching scene: egg, two hidden creatures, the countdown display and the box, started
// by a dialogue through StrPrior. The small creature stands on ground.
std::string hatchingScene(float timee) {
    // Little and its Feet child touch the ground from the start: the ground box is 1 high around y
    // = -1, so its top is at -0.5, and both the circle of radius 0.3 at -0.2 and the feet at -0.2
    // - 0.3 reach exactly that height.
    return R"({"objects": [
      {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -1], "components": [
        {"type": "BoxCollider2D", "size": [40, 1]}]},
      {"name": "Egg", "components": [{"type": "Animator", "controller": "Egg"}]},
      {"name": "Little", "active": false, "position": [0, -0.2], "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true, "gravityScale": 3},
        {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Animator", "controller": "Priority"},
        {"type": "Priority", "feetpos": {"ref": "Little/Feet"}, "checkRadius": 0.15,
         "whatIsGround": 1024, "jumpForce": 6}],
       "children": [{"name": "Feet", "position": [0, -0.3]}]},
      {"name": "Big", "active": false},
      {"name": "Crack", "components": [{"type": "AudioSource", "clip": "hit"}]},
      {"name": "Chirp", "components": [{"type": "AudioSource", "clip": "coin"}]},
      {"name": "Countdown", "active": false, "components": [{"type": "Text"}]},
      {"name": "Box", "active": false},
      {"name": "Hatch", "components": [{"type": "PriorityStart", "LitlePriority": {"ref": "Little"},
        "BigPriority": {"ref": "Big"}, "Egg": {"ref": "Egg"}, "egg": {"ref": "Egg"}, "egz": {"ref": "Crack"},
        "Zvuk": {"ref": "Chirp"}, "Timee": )" +
           std::to_string(timee) + R"(, "Timer": {"ref": "Countdown"}, "Tim": {"ref": "Countdown"},
        "box": {"ref": "Box"}}]},
      {"name": "DlgBox", "components": [{"type": "Animator", "controller": "DialogueBox"}]},
      {"name": "Prompt", "components": [{"type": "Animator", "controller": "DialoguePrompt"}]},
      {"name": "DlgText", "components": [{"type": "Text"}]},
      {"name": "Manager", "components": [{"type": "DialogueManager", "dialogueText": {"ref": "DlgText"},
        "Dialogue": {"ref": "DlgBox"}, "SDialogue": {"ref": "Prompt"}}]},
      {"name": "Starter", "components": [{"type": "DialogueTrigger",
        "dialogue": {"sentences": ["Смотри, яйцо треснуло!"]}}]}
    ]})";
}

class HatchingTest : public GameFixture {
protected:
    void load(float timee) {
        loadJson(hatchingScene(timee));
        frames(1);
        hatch = engine.world().findBehaviour<EggHatching>();
        ASSERT_NE(hatch, nullptr);
    }
    // Runs whole seconds of 0.02 s frames.
    void seconds(double s) { frames(int(s * 50 + 0.5)); }
    bool shown(const char* name) { return obj(name)->activeSelf(); }
    std::string countdown() { return obj("Countdown")->getComponent<Text>()->text; }

    EggHatching* hatch = nullptr;
};

// The start comes 3 s after the dialogue opens, and the rest counts from the start: 3 + 2 = 5 s
// swaps the egg for the small creature, 3 + 18 = 21 s shows the big one and 3 + 120 = 123 s the
// box. Checks sit 0.1 s, five frames, before and after these changes.
TEST_F(HatchingTest, TheDialogueStartsTheTimelineThreeSecondsAfterItOpens) {
    load(10);
    obj("Starter")->getComponent<DialogueTrigger>()->StrPrior();
    struct Step {
        double at; // seconds since the dialogue opened
        bool started, eggShown, little, big, box;
    };
    double now = 0;
    for (Step s : {Step{2.9, false, true, false, false, false}, Step{3.1, true, true, false, false, false},
                   Step{4.9, true, true, false, false, false}, Step{5.1, true, false, true, false, false},
                   Step{20.9, true, false, true, false, false}, Step{21.1, true, false, true, true, false},
                   Step{122.9, true, false, true, true, false}, Step{123.1, true, false, true, true, true}}) {
        // Only the gap to the previous check is run. The gaps are inexact doubles: 5.1 - 4.9 comes
        // out slightly under 0.2, and the rounding in seconds still makes it 10 frames where
        // truncation would give 9.
        seconds(s.at - now);
        now = s.at;
        std::string when = "at " + std::to_string(s.at) + " s";
        EXPECT_EQ(hatch->started(), s.started) << when;
        EXPECT_EQ(shown("Egg"), s.eggShown) << when;
        EXPECT_EQ(shown("Little"), s.little) << when;
        EXPECT_EQ(shown("Big"), s.big) << when;
        EXPECT_EQ(shown("Box"), s.box) << when;
    }
    EXPECT_TRUE(obj("Egg")->getComponent<Animator>()->getBool("Death"));
    EXPECT_TRUE(shown("Countdown"));
}

TEST_F(HatchingTest, CountdownShowsWholeSecondsThenTheCongratulation) {
    load(10);
    EXPECT_EQ(countdown(), "") << "nothing counts before the start";
    hatch->StartPriority();
    int count = 0;
    // One above the 10 s of the scene, so the first number shown passes; equal numbers are fine
    // too, since one number stays for many frames.
    int last = 11;
    std::string before;
    while (countdown() != "Поздравляем!" && count < 600) {
        before = countdown();
        frames(1);
        ++count;
        // std::stoi throws on text that does not begin with a number, so the loop must end before
        // the congratulation reaches it.
        if (countdown() == "Поздравляем!") break;
        int shownNumber = std::stoi(countdown());
        EXPECT_LE(shownNumber, last) << "frame " << count;
        last = shownNumber;
    }
    EXPECT_NEAR(count, 500, 1) << "10 s of 0.02 s frames";
    EXPECT_EQ(before, "0");
    EXPECT_LE(hatch->Timee, 0.0f);
    EXPECT_FALSE(shown("Box")) << "the box still waits for its two minutes";
}

TEST_F(HatchingTest, AZeroCountdownCongratulatesFromTheFirstFrame) {
    load(0);
    EXPECT_FALSE(hatch->started());
    EXPECT_EQ(countdown(), "Поздравляем!");
}

// The second start comes 1 s after the first, so timers restarted by it would show Little at 3 s,
// Big at 19 s and Box at 121 s. The checks at 2.1, 18, 119.9 and 120.1 s after the first start
// tell the two apart.
TEST_F(HatchingTest, StartingTwiceShowsEachObjectAtItsFirstTimer) {
    load(10);
    hatch->StartPriority();
    seconds(1);
    hatch->StartPriority();
    seconds(1.1);
    EXPECT_TRUE(shown("Little"));
    seconds(15.9);
    EXPECT_TRUE(shown("Big")) << "18 s after the first start";
    seconds(101.9);
    EXPECT_FALSE(shown("Box"));
    seconds(0.2);
    EXPECT_TRUE(shown("Box")) << "120 s after the first start";
}

TEST_F(HatchingTest, TheHatchedCreatureHopsWheneverItLands) {
    load(10);
    hatch->StartPriority();
    seconds(2.1);
    ASSERT_TRUE(shown("Little"));
    auto* creature = obj("Little")->getComponent<HatchedCreature>();
    int hops = 0;
    bool wasGrounded = false;
    float highest = -10;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        // Counts landings, not grounded frames: only a change from false to true adds one, and the
        // first contact counts because wasGrounded begins false.
        if (creature->isGrounded && !wasGrounded) ++hops;
        wasGrounded = creature->isGrounded;
        highest = std::max(highest, obj("Little")->transform().position().y);
        if (creature->isGrounded) {
            EXPECT_FLOAT_EQ(obj("Little")->getComponent<Rigidbody2D>()->velocity().y, 6.0f);
        }
    }
    EXPECT_GE(hops, 3) << "it lands and hops again";
    EXPECT_GT(highest, 0.5f);
}

} // namespace
} // namespace triada::testing
