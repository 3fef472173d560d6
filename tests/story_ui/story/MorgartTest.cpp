/*
 * Tests how the Morgart figures share state through two stored numbers, PuppetMorgarts and
 * NumberEnemy. Puppets are held while PuppetMorgarts is 1; a wound to a puppet or to the Morgart
 * figure sets it to 0, the others pick that up a frame later, and puppet kills then raise
 * NumberEnemy, which steers the walker. Most tests build this encounter in the Art chapter, wound
 * fighters with TakeDamage1 and run frames before reading the result. The last one uses a single
 * Kira foe and a dialogue manager to check what the end of a conversation does.
 */
#include "RoleFixture.h"

#include "enemies/roles/Morgart.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/ui/Text.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"

namespace triada::testing {
namespace {

// A figure of the encounter at `x`: an Art fighter with a Morgart beside it. Puppets start
// passable (their capsule a trigger).
std::string figure(const std::string& name, float x, int morgartt, int thisMorgart, bool passable,
                   const char* enemy = "Enemy") {
    // The text begins with a comma because it is appended to the fixture's object list. The name
    // is also the path to the two children, as in "Walker/AttackPos", so it must be unique in the
    // scene.
    return R"(, {"name": ")" + name + R"(", "layer": "Enemy", "position": [)" + std::to_string(x) + R"(, 0],
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": true},
        {"type": "CapsuleCollider2D", "size": [0.8, 1.4], "isTrigger": )" +
           (passable ? "true" : "false") + R"(},
        {"type": "Animator", "controller": "Guardian"},
        {"type": "Morgart", "Morgartt": )" + std::to_string(morgartt) +
           R"(, "ThisMorgart": )" + std::to_string(thisMorgart) + R"(},
        {"type": ")" + enemy + R"(", "flip": 0, "flip1": 180, "positionOfPatrol": 1,
         "point": {"ref": ")" + name + R"(/Post"}, "stoppingDistance": 30,
         "attackPos": {"ref": ")" + name + R"(/AttackPos"}, "attackRange": 1.2, "isPlayer": 256,
         "damage": 10, "health": 100, "a": 1.5, "AndPoint": {"ref": "Home"}, "GoPoint": {"ref": "Home"}}],
      "children": [{"name": "AttackPos", "position": [0.9, 0]}, {"name": "Post", "position": [0, 0]}]})";
}

class MorgartTest : public RoleFixture {
protected:
    // The hero at x = 0 between puppets, far from the Morgart figure at 12, the walker at 6.
    void encounter(int puppets) {
        std::string extra = figure("Morgart", 12, 1, 0, false) + figure("Walker", 6, 0, 1, true);
        // Odd puppets go to the left and even ones to the right, 1.2 further out per number: 1 at
        // -1.2, 2 at 2.4, 3 at -3.6, 4 at 4.8.
        for (int i = 1; i <= puppets; ++i)
            extra += figure("Puppet " + std::to_string(i), i % 2 ? -1.2f * i : 1.2f * i, 0, 0, true);
        build(kArt, 0, 1, R"("Other": 1)", true, extra);
        obj("Foe")->transform().setPosition(Vec3(-40, 0, 0)); // the fixture's own foe stays out of it
        frames(2);
    }
    ArtGroundFighter& fighter(const std::string& name) {
        return *obj(name)->getComponent<ArtGroundFighter>();
    }
    Morgart& morgartOf(const std::string& name) { return *obj(name)->getComponent<Morgart>(); }
    bool solid(const std::string& name) { return !obj(name)->getComponent<CapsuleCollider2D>()->isTrigger(); }
    int heroHealth() { return obj("Hero")->getComponent<ArtScript>()->health; }
};

TEST_F(MorgartTest, HeldPuppetsStandUntilTheFirstWoundReleasesThemAll) {
    encounter(4);
    // The default of -1 differs from both expected values, so a missing key fails the check
    // instead of passing as 0.
    EXPECT_EQ(prefs.getInt("PuppetMorgarts", -1), 1);
    EXPECT_EQ(prefs.getInt("NumberEnemy", -1), 0);
    int health = heroHealth();
    float x = obj("Puppet 2")->transform().position().x;
    frames(150);
    EXPECT_EQ(heroHealth(), health) << "held puppets neither chase nor strike";
    EXPECT_FLOAT_EQ(obj("Puppet 2")->transform().position().x, x);

    // The wound needs two frames to reach the others: after the first the stored flag is 0, after
    // the second the puppets' own copies are.
    fighter("Puppet 3").TakeDamage1(10);
    frames(1);
    EXPECT_EQ(prefs.getInt("PuppetMorgarts", -1), 0);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
        std::string p = "Puppet " + std::to_string(i);
        EXPECT_EQ(morgartOf(p).PuppetMorgarts, 0) << p << " sees the release the frame after";
        EXPECT_EQ(solid(p), i == 3) << p << ": only the wounded one turns solid";
    }
    EXPECT_EQ(morgartOf("Morgart").Morgartt, 1) << "the Morgart figure waits for its own wound";
    frames(150);
    EXPECT_LT(heroHealth(), health) << "released puppets fight";
}

// One point of damage out of 100 is enough. It clears the figure's own Morgartt and widens a from
// the 1.5 of the scene to 2.5.
TEST_F(MorgartTest, TheMorgartFigureFightsOnceWoundedWithACloseRangeOf2Point5) {
    encounter(1);
    fighter("Morgart").TakeDamage1(1);
    frames(1);
    EXPECT_EQ(morgartOf("Morgart").Morgartt, 0);
    EXPECT_FLOAT_EQ(fighter("Morgart").a, 2.5f);
    EXPECT_EQ(prefs.getInt("PuppetMorgarts", -1), 0) << "its wound releases the puppets too";
    EXPECT_TRUE(solid("Morgart"));
}

// In the Art chapter no figure strikes while exactly three released puppets are dead; with the
// fourth the walker turns from its point and walks away from the hero.
TEST_F(MorgartTest, TheCountOfKilledPuppetsDrivesTheWalker) {
    encounter(4);
    // The puppets are released first, with a second frame so that the others see it, since the
    // count concerns released puppets.
    fighter("Puppet 1").TakeDamage1(1);
    frames(2);
    for (int i = 1; i <= 3; ++i) {
        fighter("Puppet " + std::to_string(i)).TakeDamage1(500);
        frames(40);
    }
    EXPECT_EQ(prefs.getInt("NumberEnemy", -1), 3);
    EXPECT_LT(obj("Walker")->transform().position().x, 6.0f) << "the walker heads for its point";
    // One unit from the hero is inside the close range of 1.5, so distance can't explain a missing
    // strike.
    obj("Puppet 4")->transform().setPosition(Vec3(1, 0, 0));
    int health = heroHealth();
    frames(150);
    EXPECT_EQ(heroHealth(), health) << "no strike at a count of three";
    fighter("Puppet 4").TakeDamage1(500);
    frames(40);
    EXPECT_EQ(prefs.getInt("NumberEnemy", -1), 4);
    obj("Walker")->transform().setPosition(Vec3(3, 0, 0));
    // One frame for the walker to take up its new direction, then 25 frames of 0.02 s at 2 units a
    // second cover 1 unit, from 3 to 4.
    frames(1);
    frames(25);
    EXPECT_NEAR(obj("Walker")->transform().position().x, 4.0f, 0.05f) << "away from the hero at 2 units a second";
}

TEST_F(MorgartTest, ANewRunOfTheLevelHoldsThePuppetsAgain) {
    // These stand for values left by an earlier run. They are stored before the scene is built, so
    // its start has to overwrite them.
    prefs.setInt("PuppetMorgarts", 0);
    prefs.setInt("NumberEnemy", 4);
    encounter(1);
    EXPECT_EQ(prefs.getInt("PuppetMorgarts", -1), 1);
    EXPECT_EQ(prefs.getInt("NumberEnemy", -1), 0);
}

// The Morgart conversation: the manager sends the chapter's figure back and leaves the scene,
// unless the encounter is over (both flags 0).
TEST_F(MorgartTest, TheEndOfTheMorgartDialogueSendsTheFigureOffAndRemovesTheManager) {
    struct Case {
        int player;
        int morgartt, puppets;
        bool retreats;
    };
    // Either flag alone is enough for a retreat. Player 7 has both set, yet the figure stays while
    // the manager still goes.
    for (Case k : {Case{2, 1, 1, true}, Case{2, 0, 1, true}, Case{2, 1, 0, true}, Case{2, 0, 0, false},
                   Case{7, 1, 1, false}}) {
        std::string dialogue = R"(, {"name": "Box", "components": [{"type": "Animator", "controller": "DialogueBox"}]},
          {"name": "Prompt", "components": [{"type": "Animator", "controller": "DialoguePrompt"}]},
          {"name": "BoxText", "components": [{"type": "Text"}]},
          {"name": "Manager", "components": [{"type": "DialogueManager", "dialogueText": {"ref": "BoxText"},
            "Dialogue": {"ref": "Box"}, "SDialogue": {"ref": "Prompt"}, "Morgart": {"ref": "Foe"},
            "Enemy1": {"ref": "Foe"}, "player": )" + std::to_string(k.player) + R"(}]},
          {"name": "Talk", "components": [{"type": "DialogueTrigger", "dialogue": {"sentences": ["Уходи.", "Ещё увидимся."]}}]})";
        build(kKira, 30, 1, "", false, dialogue, R"({"type": "Morgart"}, )");
        frames(1);
        auto& m = *foe()->getComponent<Morgart>();
        m.Morgartt = k.morgartt;
        m.setPuppets(k.puppets);
        frames(1);
        auto* dm = obj("Manager")->getComponent<DialogueManager>();
        obj("Talk")->getComponent<DialogueTrigger>()->TriggerDialogue();
        // The dialogue has two sentences, so the second of these calls finds none left and ends
        // it.
        dm->DisplayNextSentence();
        dm->DisplayNextSentence();
        // dm must not be used past this frame, as the manager may be gone.
        frames(1);
        std::string label = "player " + std::to_string(k.player) + ", Morgartt " + std::to_string(k.morgartt) +
                            ", puppets " + std::to_string(k.puppets);
        EXPECT_EQ(rolesOf(foeAs<KiraGroundFighter>()).retreating(), k.retreats) << label;
        EXPECT_EQ(obj("Manager") == nullptr, k.retreats || k.player == 7) << label;
    }
}

} // namespace
} // namespace triada::testing
