/*
 * Checks the special roles a ground fighter can take, such as guardian, shooter, Father Frost,
 * snowman, retreating figure and clone, across the three chapters. Each test builds a scene with
 * the role fields in the foe's data, may move the hero or damage the foe, runs frames and then
 * reads fighter state, shots, spawned objects or the hero's kill counters. The hero's own
 * behaviour is disabled, so it does not disturb those counters itself. Where a test loops over
 * several cases, build replaces the scene, and pointers from the previous case must not be kept.
 */
#include "RoleFixture.h"

#include "enemies/roles/Morgart.h"
#include "platform/physics/CapsuleCollider2D.h"

namespace triada::testing {
namespace {

class RolesTest : public RoleFixture {
protected:
    // Calls `f` with the foe's fighter, whichever chapter it is of.
    template <class F> auto withFoe(F f) {
        // f is compiled for all three fighter types, and the single deduced return type requires
        // the same result type from each, which is why health() converts to float. The last branch
        // assumes the Fill chapter without a check, so the foe must still exist and be one of the
        // three.
        if (auto* e = foe()->getComponent<ArtGroundFighter>()) return f(*e);
        if (auto* e = foe()->getComponent<KiraGroundFighter>()) return f(*e);
        return f(*foe()->getComponent<FillGroundFighter>());
    }
    float health() {
        return withFoe([](auto& e) { return float(e.health); });
    }
    void hit(int damage) {
        withFoe([&](auto& e) { e.TakeDamage1(damage); });
    }
    bool idleGuardian() {
        return withFoe([](auto& e) { return rolesOf(e).idleGuardian(); });
    }
    // Returns a reference so a test can preset the counter as well as read it. A name other than
    // ScorEGuardian selects ScorE.
    int& heroCounter(const char* name) {
        GameObject* h = obj("Hero");
        bool guardians = std::string(name) == "ScorEGuardian";
        if (auto* a = h->getComponent<ArtScript>()) return guardians ? a->ScorEGuardian : a->ScorE;
        if (auto* k = h->getComponent<KiraScript>()) return guardians ? k->ScorEGuardian : k->ScorE;
        auto* f = h->getComponent<FillScript>();
        return guardians ? f->ScorEGuardian : f->ScorE;
    }
};

TEST_F(RolesTest, GuardianHealthIsSetByTheHeroLevelOfItsChapter) {
    struct Case {
        Chapter c;
        int level;
        float health;
    };
    // The step lies between levels 6 and 7 for Art and Fill, but between 4 and 5 for Kira. The
    // scene gives 300 health, so these values show that the role replaced it.
    for (Case k : {Case{kArt, 6, 2700}, Case{kArt, 7, 3700}, Case{kKira, 4, 2300}, Case{kKira, 5, 3700},
                   Case{kFill, 6, 2700}, Case{kFill, 7, 3700}, Case{kKira, 1, 2300}}) {
        build(k.c, 30, k.level, R"("Guardian": true)");
        frames(1);
        std::string label = std::string(k.c.enemy) + " at hero level " + std::to_string(k.level);
        EXPECT_EQ(health(), k.health) << label;
        EXPECT_EQ(withFoe([](auto& e) { return e.start1Health; }), k.health) << label;
    }
}

// A guardian 10 units off shoots every 0.5 to 2 s while it closes in; once the hero has been
// within 4 units it fights in melee and never shoots again, even after the hero runs off.
TEST_F(RolesTest, GuardianShootsFromAfarThenSwitchesToMeleeForGood) {
    build(kArt, 10, 1, R"("Guardian": true, "a": 1.5)");
    frames(1);
    int first = shotsSeen();
    std::vector<int> shotFrames;
    bool ready = true;
    for (int i = 0; i < 200; ++i) {
        heroTo(foeX() + 10); // the hero keeps its distance
        frames(1);
        bool now = foeAs<ArtGroundFighter>().strikeReady();
        // A shot spends the ready flag, so a change from ready to not ready marks the frame of a
        // shot; the number of such frames is compared with the spawned shots further down.
        if (ready && !now) shotFrames.push_back(i);
        ready = now;
        EXPECT_FALSE(idleGuardian());
    }
    ASSERT_GE(shotFrames.size(), 2u);
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 25) << "0.5 s at least between shots";
        EXPECT_LE(shotFrames[i] - shotFrames[i - 1], 101) << "2 s at most";
    }
    EXPECT_GT(foeX(), 1.0f) << "it closes in while shooting";
    EXPECT_EQ(shotsSeen() - first, int(shotFrames.size()));

    heroTo(foeX() + 3.9f);
    frames(1);
    EXPECT_TRUE(idleGuardian());
    EXPECT_FALSE(foeAs<ArtGroundFighter>().GoShotAttack);
    int shots = shotsSeen();
    // 250 frames are 5 s, more than twice the longest gap between shots, so a guardian still in
    // shooting mode would have fired.
    for (int i = 0; i < 250; ++i) {
        heroTo(foeX() + 10);
        frames(1);
    }
    EXPECT_EQ(shotsSeen(), shots) << "melee for good";
    EXPECT_TRUE(idleGuardian());
}

TEST_F(RolesTest, GuardianStrikesOnlyOnceTheHeroIsNear) {
    build(kArt, 3, 1, R"("Guardian": true, "a": 1.5, "GoShotAttack": false)", true);
    frames(1);
    auto& hero = *obj("Hero")->getComponent<ArtScript>();
    int before = hero.health;
    seconds(1.5);
    EXPECT_LT(hero.health, before) << "it walks up and strikes in melee";
    EXPECT_EQ(shotsSeen(), 0);
}

// What a removed fighter pays by its roles: Father Frost no kill, a guardian a guardian kill too.
TEST_F(RolesTest, KillCountersByRole) {
    struct Case {
        Chapter c;
        const char* fields;
        int kills, guardians;
    };
    for (Case k : {Case{kArt, R"("Other": 1)", 1, 0}, Case{kArt, R"("Guardian": true)", 1, 1},
                   Case{kKira, R"("FatherFrost": 1)", 0, 0}, Case{kFill, R"("Guardian": true, "FatherFrost": 1)", 0, 1},
                   Case{kKira, R"("Guardian": true, "Snowman": 1)", 1, 1}}) {
        build(k.c, 30, 1, k.fields);
        frames(1);
        // Starting from 3 and 14 shows that kills are added to the counters, and a mix-up of the
        // two would be noticed as well.
        heroCounter("ScorE") = 3;
        heroCounter("ScorEGuardian") = 14;
        hit(5000);
        seconds(1);
        std::string label = std::string(k.c.enemy) + " " + k.fields;
        EXPECT_EQ(foe(), nullptr) << label;
        EXPECT_EQ(heroCounter("ScorE"), 3 + k.kills) << label;
        EXPECT_EQ(heroCounter("ScorEGuardian"), 14 + k.guardians) << label;
    }
}

TEST_F(RolesTest, ShooterFiresAtAnyDistanceAndThePlainFighterNever) {
    for (int shot : {1, 0}) {
        build(kKira, 40, 1, R"("Shot": )" + std::to_string(shot));
        seconds(3);
        EXPECT_EQ(shotsSeen() > 1, shot == 1) << "Shot " << shot;
    }
}

// Full health 300: at 200 (two thirds exactly) the summon starts, spawns 1.5 s later and blocks
// the fighter's attacks for 2 s; more damage never summons again. Enemy never summons.
TEST_F(RolesTest, FatherFrostSummonsOnceAtTwoThirdsOfItsHealth) {
    struct Case {
        Chapter c;
        int summons;
    };
    for (Case k : {Case{kKira, 1}, Case{kFill, 1}, Case{kArt, 0}}) {
        build(k.c, 40, 1, R"("FatherFrost": 1)");
        frames(1);
        // 300 - 99 leaves 201, one above two thirds; the next point of damage lands exactly on
        // 200, so the limit itself must trigger the summon.
        hit(99);
        frames(2);
        EXPECT_EQ(withFoe([](auto& e) { return e.Appe; }), 0) << "above two thirds";
        hit(1);
        frames(2);
        std::string label = k.c.enemy;
        EXPECT_EQ(withFoe([](auto& e) { return e.Appe; }), k.summons ? 4 : 0) << label;
        if (k.summons) {
            EXPECT_FALSE(withFoe([](auto& e) { return e.strikeReady(); })) << label;
        }
        // With the 2 frames already run since the hit, 73 more make 75, or 1.5 s, still without a
        // snowball; 3 more bring it, and 25 after that reach 103 frames, 2.06 s, when strikes are
        // possible again.
        seconds(1.46);
        EXPECT_EQ(countNamed("Snowball"), 0) << label;
        seconds(0.06);
        EXPECT_EQ(countNamed("Snowball"), k.summons) << label << ": 1.5 s after the summon";
        seconds(0.5);
        EXPECT_TRUE(withFoe([](auto& e) { return e.strikeReady(); })) << label << ": 2 s after the summon";
        hit(150);
        seconds(3);
        EXPECT_EQ(countNamed("Snowball"), k.summons) << label << ": once only";
        EXPECT_EQ(withFoe([](auto& e) { return e.Appe; }), k.summons ? 4 : 0) << label;
    }
}

TEST_F(RolesTest, FatherFrostAndSnowmanShootOnlyWhileTheHeroStandsInTheirTrigger) {
    // Next to the hero a snowman strikes, and its strikes keep the shared ready flag spent, so it
    // does not shoot; Father Frost never strikes and shoots.
    struct Case {
        const char* fields;
        bool strikes, shoots;
    };
    for (Case k : {Case{R"("FatherFrost": 1)", false, true}, Case{R"("Snowman": 1)", true, false}}) {
        build(kArt, 20, 1, k.fields, true);
        // The hero at 20 is outside the sight, which reaches 3 units to each side. In 2 s the foe
        // covers about 0.2 units.
        seconds(2);
        EXPECT_EQ(foeAs<ArtGroundFighter>().Shot, 0) << k.fields;
        EXPECT_EQ(shotsSeen(), 0) << k.fields;
        EXPECT_GT(foeX(), 0.0f) << k.fields << ": creeps towards the hero";
        EXPECT_LT(foeX(), 0.25f) << k.fields << ": at 0.1 units per second";
        // Now inside the sight and also within striking distance, so strike and shot both come
        // into question and the role decides.
        heroTo(foeX() + 1.0f);
        int before = obj("Hero")->getComponent<ArtScript>()->health;
        seconds(2.5);
        EXPECT_EQ(foeAs<ArtGroundFighter>().Shot, 1) << k.fields;
        EXPECT_EQ(shotsSeen() > 0, k.shoots) << k.fields;
        EXPECT_EQ(obj("Hero")->getComponent<ArtScript>()->health < before, k.strikes) << k.fields;
    }
}

TEST_F(RolesTest, RetreatWalksToItsPointPassableFor2Point5Seconds) {
    build(kKira, 40, 1, "");
    frames(1);
    auto& e = foeAs<KiraGroundFighter>();
    auto* capsule = foe()->getComponent<CapsuleCollider2D>();
    rolesOf(e).AndGoBack(e);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(foe()->transform().localEulerAngles().y, 180.0f) << "it faces its point at -x";
    // 124 frames at 0.04 units each give 4.96; the 3 frames run after these checks pass the 2.5 s
    // limit.
    seconds(2.48);
    EXPECT_TRUE(rolesOf(e).retreating());
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_NEAR(foeX(), -4.96f, 0.05f) << "2 units per second";
    seconds(0.06);
    EXPECT_FALSE(rolesOf(e).retreating());
    EXPECT_FALSE(capsule->isTrigger()) << "solid again once the retreat ends";
    float x = foeX();
    seconds(1);
    EXPECT_NEAR(foeX(), x, 0.01f);
}

// A clone with no enemy in its trigger runs from Kira at 8 units per second; with one it stands
// and shoots every 0.25 s; it fades at 14.4 s and is gone at 15 s, counted as one kill.
TEST_F(RolesTest, KiraCloneRunsShootsAndVanishesAfterFifteenSeconds) {
    // The target waits at 60, out of the sight, so the clone runs first; Kira at -5 makes it run
    // towards +x.
    build(kKira, -5, 1, R"("CloneKira": 1)", false,
          R"(, {"name": "Target", "tag": "Enemy", "position": [60, 0], "components": [
               {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]})");
    frames(1);
    float x0 = foeX();
    seconds(1);
    EXPECT_NEAR(foeX() - x0, 8.0f, 0.2f);
    EXPECT_EQ(shotsSeen(), 0);
    obj("Target")->transform().setPosition(Vec3(foeX() + 1, 0, 0));
    // Five frames for the trigger to notice the target and the clone to stop before its position
    // is taken.
    seconds(0.1);
    float stood = foeX();
    int before = shotsSeen();
    seconds(1);
    EXPECT_NEAR(foeX(), stood, 0.01f);
    EXPECT_NEAR(shotsSeen() - before, 4, 1) << "a shot every 0.25 s";
    auto& kira = *obj("Hero")->getComponent<KiraScript>();
    int kills = kira.ScorE;
    // 106 frames have run by now (1 + 50 + 5 + 50), and these 616 bring the total to 722, or 14.44
    // s, just past the start of the fade. The 31 frames after that reach 15.06 s.
    seconds(14.4 - 2.08);
    EXPECT_TRUE(foeAs<KiraGroundFighter>().death) << "fading from 14.4 s";
    ASSERT_NE(foe(), nullptr);
    seconds(0.62);
    EXPECT_EQ(foe(), nullptr) << "gone 15 s after its first frame";
    EXPECT_EQ(kira.ScorE, kills + 1);
}

} // namespace
} // namespace triada::testing
