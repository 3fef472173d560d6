/*
 * Tests the clones that Kira makes with btnKiraClone: how many a level allows, what the button and
 * its text show, and how a clone walks, shoots, hops and takes hits. A test builds Kira, runs a
 * frame so that she starts, presses the button and reads the world; where it needs the clone
 * itself, it runs more frames first and then asks firstClone(). The last two tests load the scene
 * "Kira 1" instead. Time passes only through frames(), 0.02 s a frame, so 50 frames make one
 * second.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "heroes/kira/KiraScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shared/wallets/DiamondWallet.h"

#include <string>
#include <vector>

namespace triada::testing {
namespace {

class KiraClones : public KiraFillLevel {
protected:
    // Walks the world's objects in their order and passes over a clone already marked for removal,
    // so a test never holds one on its way out. With no live clone it returns null, which the
    // callers assert against.
    KiraScript* firstClone() {
        for (auto& o : engine.world().objects())
            if (o->name() == "KiraClone" && !o->pendingRemoval()) return o->getComponent<KiraScript>();
        return nullptr;
    }
};

TEST_F(KiraClones, TwoClonesPerLevelCountedDownOnTheButtonText) {
    KiraScript& kira = buildKira();
    frames(1);
    kira.btnKiraClone();
    EXPECT_EQ(text("CountCloneText"), "1/2");
    kira.btnKiraClone();
    EXPECT_EQ(text("CountCloneText"), "0/2");
    // No "Lev" is stored in this test, and the button goes with the last clone; at level 20 it
    // stays, as the next test shows.
    EXPECT_FALSE(obj("ButtonClone")->activeSelf());
    kira.btnKiraClone(); // the third press does nothing
    EXPECT_EQ(text("CountCloneText"), "0/2");
    EXPECT_EQ(count("KiraClone"), 2);
    EXPECT_EQ(kira.clonesLeft(), 0);
}

TEST_F(KiraClones, TheCloneButtonShowsFromLevelTwentyEvenWithNoClonesLeft) {
    // Stored before Kira is built, so the level is already there when she starts.
    prefs.setInt("Lev", 20);
    KiraScript& kira = buildKira();
    frames(1);
    EXPECT_TRUE(obj("ButtonClone")->activeSelf());
    kira.btnKiraClone();
    kira.btnKiraClone();
    // A frame after the last press, so that code run each frame also gets its chance to hide the
    // button.
    frames(1);
    EXPECT_TRUE(obj("ButtonClone")->activeSelf());
    kira.btnKiraClone();
    EXPECT_EQ(count("KiraClone"), 2);
}

TEST_F(KiraClones, AStoredGuardianCountShowsTheAllyAndAcloneNeitherHidesItNorGetsWallets) {
    prefs.setInt("ScorEGuardian", 15);
    KiraScript& kira = buildKira();
    frames(1);
    // The search covers inactive objects, so an ally left hidden fails the activeSelf() check
    // below and not the null check.
    GameObject* krip = engine.world().findIncludingInactive("Krip");
    ASSERT_NE(krip, nullptr);
    EXPECT_TRUE(krip->activeSelf());
    kira.btnKiraClone();
    // The first frame starts the clone and the second runs it once more, so neither step may hide
    // the ally or add a wallet.
    frames(2);
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(krip->activeSelf());
    EXPECT_EQ(clone->gameObject().getComponent<DiamondWallet>(), nullptr);
    EXPECT_EQ(kira.gameObject().getComponents<DiamondWallet>().size(), 1u);
}

TEST_F(KiraClones, ACloneWalksForwardFourUnitsASecondAndSpendsNoEnergy) {
    KiraScript& kira = buildKira();
    frames(1);
    kira.btnKiraClone();
    frames(1); // the clone starts
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    // Measured only after the clone has started. 50 frames of 0.02 s are 1 s, so x grows by 4; one
    // frame's step is 0.08, more than the 0.05 allowed, so even one lost frame of walking shows.
    float x0 = clone->transform().position().x;
    frames(50);
    EXPECT_NEAR(clone->transform().position().x - x0, 4.0f, 0.05f);
    EXPECT_EQ(kira.energy1, 600);
}

TEST_F(KiraClones, ACloneShootsWhileAnEnemyStaysInItsTrigger) {
    KiraScript& kira = buildKira();
    frames(1);
    kira.btnKiraClone();
    frames(1);
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    clone->gameObject().addComponent<BoxCollider2D>().setTrigger(true);
    GameObject& enemy = make("Target");
    enemy.setTag("Enemy");
    enemy.transform().setPosition(clone->transform().position());
    // The box reaches 25 units to each side of the clone's place, while the clone walks about 3.2
    // units in 0.8 s, so the enemy stays in the trigger to the end.
    enemy.addComponent<BoxCollider2D>().setSize(Vec2(50, 50));
    frames(40); // 0.8 s: shots every 0.25 s
    int shots = count("KiraShot");
    // Shots 0.25 s apart fit four times into 0.8 s if the first comes at once (0, 0.25, 0.5, 0.75)
    // and three times if it comes a little later.
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 4);
    EXPECT_EQ(kira.energy1, 600);
}

TEST_F(KiraClones, ACloneTakesHitsButNeverDies) {
    KiraScript& kira = buildKira();
    frames(1);
    kira.btnKiraClone();
    frames(1);
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    clone->TakeDamage(30);
    EXPECT_EQ(clone->healthk, 30);
    lateUpdates();
    // The HUD is Kira's: a clone's hits never show on her health bar.
    EXPECT_FLOAT_EQ(fill("healthBar"), static_cast<float>(kira.healthk) / kira.startHealthk);
    EXPECT_FLOAT_EQ(fill("healthBar"), 1.0f);
    // This hit comes on top of the first 30, and still neither sets the clone's death flag nor
    // opens the panel.
    clone->TakeDamage1(100);
    EXPECT_FALSE(clone->death1);
    EXPECT_FALSE(obj("Panel")->activeSelf());
    // 0.4 s in which a delayed removal would show in the count.
    frames(20);
    EXPECT_EQ(count("KiraClone"), 1);
}

TEST_F(KiraClones, ACloneHopsWhenItMeetsGround) {
    KiraScript& kira = buildKira();
    frames(1);
    kira.btnKiraClone();
    frames(1);
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    BoxCollider2D& body = clone->gameObject().addComponent<BoxCollider2D>();
    body.setSize(Vec2(0.5f, 0.5f));
    body.setTrigger(true);
    // With no ground in its trigger the clone has no upward speed, which makes the 10 below the
    // effect of the step alone.
    frames(2);
    EXPECT_FLOAT_EQ(clone->rb->velocity().y, 0);
    GameObject& step = make("Step");
    step.setTag("Ground");
    // Half a unit ahead on x, the way the clone walks.
    step.transform().setPosition(clone->transform().position() + Vec3(0.5f, 0, 0));
    step.addComponent<BoxCollider2D>();
    frames(2);
    EXPECT_FLOAT_EQ(clone->rb->velocity().y, 10);
}

// The clone of the real level, with its template's animator: every shot at an enemy in its
// sight plays the shooting pose, and the animator takes the clone's trigger without complaint.
TEST_F(KiraClones, TheLevelsClonePlaysItsShotPoseOnEveryRound) {
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    loadScene("Kira 1");
    frames(2);
    KiraScript* kira = nullptr;
    // The search can return clones as well, so isClone() sorts them out; the button has to be
    // pressed on Kira herself.
    for (KiraScript* k : engine.world().findBehaviours<KiraScript>())
        if (!k->isClone()) kira = k;
    ASSERT_NE(kira, nullptr);
    kira->btnKiraClone();
    frames(1);
    KiraScript* clone = firstClone();
    ASSERT_NE(clone, nullptr);
    GameObject& enemy = make("Target");
    enemy.setTag("Enemy");
    enemy.transform().setPosition(clone->transform().position());
    enemy.addComponent<BoxCollider2D>().setSize(Vec2(50, 50));
    auto* anim = clone->gameObject().getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    int poses = 0; // times the clone went into its shot pose
    bool wasShooting = false;
    for (int i = 0; i < 40; ++i) { // 0.8 s: a round every 0.25 s
        frames(1);
        const bool shooting = anim->isInState("Shoot");
        // Counts entries into the pose, not frames spent in it: Shoot, Shoot, other, Shoot makes
        // two. A pose that never ended would count once, however many rounds were fired.
        if (shooting && !wasShooting) ++poses;
        wasShooting = shooting;
    }
    Log::setSink({});
    EXPECT_GE(poses, 3) << "each round plays the clone's attack, and the pose ends between rounds";
    // A complaint about the trigger would be a log line with "setTrigger" in it; such a line fails
    // the test and is printed.
    for (const std::string& line : lines) EXPECT_EQ(line.find("setTrigger"), std::string::npos) << line;
}

// In the real level, a Kira of level 20 (her level-1 counter full, as play leaves it) keeps the
// clone button through both clones, their shots at a fighter and a third press that does nothing.
TEST_F(KiraClones, TheLevelsCloneButtonStaysFromLevelTwentyThroughEveryPress) {
    prefs.setInt("Lev", 20);
    prefs.setInt("sc", 20);
    loadScene("Kira 1");
    frames(2);
    KiraScript* kira = nullptr;
    for (KiraScript* k : engine.world().findBehaviours<KiraScript>())
        if (!k->isClone()) kira = k;
    ASSERT_NE(kira, nullptr);
    ASSERT_TRUE(obj("ButtonClone")->activeSelf());
    for (int press = 1; press <= 3; ++press) {
        kira->btnKiraClone();
        frames(100); // the clones walk on and shoot the first fighter
        EXPECT_TRUE(obj("ButtonClone")->activeSelf()) << "after press " << press;
        EXPECT_EQ(kira->Lev, 20);
    }
    EXPECT_EQ(count("KiraClone"), 2) << "the third press made none";
    EXPECT_EQ(text("CountCloneText"), "0/2");
    // The counters are indexed from zero, so level 20 has index 19.
    EXPECT_GT(kira->counters[19], 0) << "the clones' hits earned level-20 experience";
}

} // namespace
} // namespace triada::testing
