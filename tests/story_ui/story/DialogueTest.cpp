/*
 * Checks the talk boxes from trigger to screen. A `DialogueTrigger` hands its sentences to the
 * `DialogueManager`, which queues them, types the current one into a text one letter per frame and
 * opens or closes box and prompt through animator flags. `DisplayNextSentence` takes the next
 * sentence, or closes the box when none is left. Walking into the zone brings up the prompt and
 * leaving it ends the talk. The tests read the text and the flags, not the animation.
 */
#include "support/GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"

#include <string>

namespace triada::testing {
namespace {

// A talk zone at x = 0 with its prompt, the box and its manager, a hero body far to the left
// and a walker (an enemy, say) standing inside the zone.
class DialogueTest : public GameFixture {
protected:
    void SetUp() override {
        // The zone is 6 wide and so reaches from -3 to 3: the hero at -20 starts outside, the
        // walker at 0.5 inside. "Zone" has an empty sentence in the middle on purpose, and "Other"
        // has no zone at all.
        loadJson(R"({"objects": [
          {"name": "Hero", "tag": "Player", "position": [-20, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]},
          {"name": "Walker", "position": [0.5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]},
          {"name": "Zone", "components": [
            {"type": "BoxCollider2D", "size": [6, 4], "isTrigger": true},
            {"type": "DialogueAnim", "SDialogue": {"ref": "Prompt"}, "dm": {"ref": "Manager"}},
            {"type": "DialogueTrigger", "dialogue": {"sentences": ["Привет, путник.", "", "Иди на восток."]}}]},
          {"name": "Other", "components": [
            {"type": "DialogueTrigger", "dialogue": {"sentences": ["Стой!", "Кто идёт?"]}}]},
          {"name": "Prompt", "components": [{"type": "Animator", "controller": "DialoguePrompt"}]},
          {"name": "Box", "components": [{"type": "Animator", "controller": "DialogueBox"}]},
          {"name": "BoxText", "components": [{"type": "Text"}]},
          {"name": "Manager", "components": [{"type": "DialogueManager", "dialogueText": {"ref": "BoxText"},
            "Dialogue": {"ref": "Box"}, "SDialogue": {"ref": "Prompt"}, "player": 1}]}
        ]})");
        // Lets the walker's entry into the zone be handled before a test begins.
        frames(2);
        dm = engine.world().findBehaviour<DialogueManager>();
        ASSERT_NE(dm, nullptr);
    }
    std::string shown() { return obj("BoxText")->getComponent<Text>()->text; }
    bool boxOpen() { return obj("Box")->getComponent<Animator>()->getBool("startOpen"); }
    bool promptOpen() { return obj("Prompt")->getComponent<Animator>()->getBool("Open"); }
    DialogueTrigger& trigger(const char* name) { return *obj(name)->getComponent<DialogueTrigger>(); }
    void moveTo(const char* name, float x) {
        obj(name)->transform().setPosition(Vec3(x, 0, 0));
        frames(2);
    }
    // Frames until the box shows `sentence` whole, at most `limit`.
    int framesToType(const std::string& sentence, int limit = 100) {
        int n = 0;
        // A sentence that never appears gives back `limit`, so an expected count below it fails
        // instead of hanging the test.
        while (shown() != sentence && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    DialogueManager* dm = nullptr;
};

TEST_F(DialogueTest, TypesOneLetterPerFrameCountingCyrillicLettersNotBytes) {
    std::string twenty = "Тёмный лес ждёт нас!"; // 20 letters, 36 bytes
    trigger("Zone").dialogue.sentences = {twenty};
    trigger("Zone").TriggerDialogue();
    EXPECT_EQ(shown(), "Т") << "the first letter shows at once";
    frames(1);
    EXPECT_EQ(shown(), "Тё");
    // One letter came with the start and one with the frame above, which leaves 20 - 2 = 18.
    EXPECT_EQ(framesToType(twenty), 18) << "a 20-letter sentence is whole 19 frames after it starts";
    // Further frames must not add anything to a finished sentence.
    frames(5);
    EXPECT_EQ(shown(), twenty);
}

TEST_F(DialogueTest, ContinueWalksTheQueueAndThePressAfterTheLastClosesTheBox) {
    trigger("Zone").TriggerDialogue();
    EXPECT_TRUE(boxOpen());
    // Three sentences were handed over and the first left the queue at once to be typed.
    EXPECT_EQ(dm->queued(), 2u);
    framesToType("Привет, путник.");
    dm->DisplayNextSentence();
    frames(3);
    EXPECT_EQ(shown(), "") << "an empty sentence leaves the box empty";
    dm->DisplayNextSentence();
    // The sentence has 14 characters; the first shows with the press, so 13 frames remain.
    EXPECT_EQ(framesToType("Иди на восток."), 13);
    EXPECT_TRUE(boxOpen()) << "three sentences take the start and two presses";
    dm->DisplayNextSentence();
    EXPECT_FALSE(boxOpen()) << "the press after the last sentence closes the box";
}

TEST_F(DialogueTest, ContinueWhileTypingStartsTheNextSentenceFromItsFirstLetter) {
    trigger("Other").TriggerDialogue();
    frames(1);
    EXPECT_EQ(shown(), "Ст");
    dm->DisplayNextSentence();
    EXPECT_EQ(shown(), "К");
    frames(1);
    // If the old typing still ran, letters of "Стой!" would mix into the new sentence. From "Кт"
    // the 9 characters need 7 more frames.
    EXPECT_EQ(shown(), "Кт") << "the old sentence's typing was stopped";
    EXPECT_EQ(framesToType("Кто идёт?"), 7);
}

TEST_F(DialogueTest, ASecondStartWhileOpenDropsWhatWasLeftAndBeginsAgain) {
    trigger("Zone").TriggerDialogue();
    frames(2);
    trigger("Other").TriggerDialogue();
    EXPECT_TRUE(boxOpen());
    EXPECT_EQ(shown(), "С");
    // "Other" shows one of its two sentences and queues one. A count of 3 would mean that the two
    // left over from "Zone" were kept.
    EXPECT_EQ(dm->queued(), 1u);
    framesToType("Стой!");
    dm->DisplayNextSentence();
    framesToType("Кто идёт?");
    dm->DisplayNextSentence();
    EXPECT_FALSE(boxOpen());
}

TEST_F(DialogueTest, TheQueueSurvivesAClosePastTheNextStart) {
    trigger("Zone").TriggerDialogue();
    dm->EndDialogue();
    EXPECT_FALSE(boxOpen());
    // Closing the box doesn't empty the queue; a new start does, as the test above shows.
    EXPECT_EQ(dm->queued(), 2u);
    dm->DisplayNextSentence();
    EXPECT_EQ(dm->queued(), 1u) << "continue after a close still takes the next sentence";
}

TEST_F(DialogueTest, TheHeroEnteringTheZoneShowsThePromptAndStartingHidesIt) {
    EXPECT_FALSE(promptOpen());
    // The walker leaves and comes back, so neither its exit nor its entry may open the prompt.
    moveTo("Walker", 20);
    EXPECT_FALSE(promptOpen()) << "only the hero's arrival shows the prompt";
    moveTo("Walker", 0.5f);
    EXPECT_FALSE(promptOpen());
    moveTo("Hero", -1);
    EXPECT_TRUE(promptOpen());
    trigger("Zone").TriggerDialogue();
    EXPECT_FALSE(promptOpen());
    EXPECT_TRUE(boxOpen());
}

TEST_F(DialogueTest, AnythingLeavingTheZoneClosesTheBox) {
    for (const char* leaver : {"Hero", "Walker"}) {
        // Both are put back inside for each round, because the previous leaver was left at 20 and
        // could not walk out again.
        moveTo("Hero", -1);
        moveTo("Walker", 0.5f);
        trigger("Zone").TriggerDialogue();
        ASSERT_TRUE(boxOpen());
        moveTo(leaver, 20);
        EXPECT_FALSE(boxOpen()) << leaver << " walked out";
        EXPECT_FALSE(promptOpen()) << leaver << " walked out";
    }
}

TEST_F(DialogueTest, StrPriorStartsOnceAndDisablesItsButton) {
    // The switch is global, so it is set back below to keep later tests' logging as it was.
    Log::setQuiet(true);
    trigger("Other").StrPrior();
    EXPECT_TRUE(boxOpen());
    EXPECT_FALSE(obj("Other")->activeSelf());
    frames(200); // the hatching call finds no PriorityStart here and only logs it
    Log::setQuiet(false);
    // The delayed call finds no target and must leave the open box alone.
    EXPECT_TRUE(boxOpen());
}

} // namespace
} // namespace triada::testing
