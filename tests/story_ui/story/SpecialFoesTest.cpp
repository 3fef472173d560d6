/*
 * Puts three story pieces into small scenes written as JSON and steps them through time: a gun
 * tied to a fighter by name, a spawner of snowmen and an effect that watches a death. Each test
 * builds its scene, lets time pass, then counts what appeared by name or by shots. The checks sit
 * just before and just after the moment something is due, so changing one wait shifts all the
 * later ones in that test.
 */
#include "RoleFixture.h"

#include "enemies/roles/FatherFrost.h"
#include "platform/audio/AudioSource.h"
#include "story_ui/ambience/DeathEffect.h"

namespace triada::testing {
namespace {

class SpecialFoesTest : public RoleFixture {};

// Father Frost's gun beside the fighter "ДедМороз": it shoots the hero near it while the fighter
// lives, shrugs off hits, and goes quiet once the fighter is dead or gone.
TEST_F(SpecialFoesTest, FatherFrostsGunShootsWhileItsFighterLives) {
    build(kArt, 40, 1, R"("FatherFrost": 1, "Other": 1)", true, R"(, {"name": "Gun", "position": [2, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": true},
        {"type": "FatherFrost", "point": {"ref": "Gun/Post"}, "positionOfPatrol": 1, "stoppingDistance": 10,
         "a": 3, "art": {"ref": "Hero"}, "Other": 1, "bullet": {"template": "GuardianShot"},
         "firePoint": {"ref": "Gun/Muzzle"}}],
        "children": [{"name": "Post"}, {"name": "Muzzle", "position": [0, 3]}]})");
    // Renamed before the first frame, so the gun never runs beside a fighter without this name.
    // The lookups by `kFighterName` below need it too.
    foe()->setName(FatherFrost::kFighterName);
    frames(1);
    auto& gun = *obj("Gun")->getComponent<FatherFrost>();
    seconds(2);
    EXPECT_EQ(shotsSeen(), 0) << "the hero is far";
    heroTo(4);
    seconds(3);
    int shots = shotsSeen();
    EXPECT_GE(shots, 2) << "every 0.2 to 2 s while the hero is within its close range";
    gun.TakeDamage(500);
    gun.TakeDamage1(500);
    seconds(0.5);
    ASSERT_NE(obj("Gun"), nullptr) << "it has no health to lose";
    obj(FatherFrost::kFighterName)->getComponent<ArtGroundFighter>()->TakeDamage1(5000);
    seconds(3);
    EXPECT_EQ(obj(FatherFrost::kFighterName), nullptr);
    // The baseline is read once the fighter has been removed, so shots let off before its death
    // cannot upset the comparison.
    int after = shotsSeen();
    seconds(3);
    EXPECT_EQ(shotsSeen(), after) << "no shots once the fighter is gone";
    EXPECT_EQ(obj("Hero")->getComponent<ArtScript>()->ScorE, 0) << "Father Frost pays no kill";
}

TEST_F(SpecialFoesTest, TheSpawnerPlacesFiveSnowmenTogetherFiveSecondsAfterTheStart) {
    std::string points;
    // The points stand at x = 7, 14, 21, 28 and 35. Each piece starts with a comma because it is
    // appended to a list of objects already begun.
    for (int i = 1; i <= 5; ++i)
        points += R"(, {"name": "P)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 7) + R"(, 2]})";
    build(kArt, -30, 1, "", false, points + R"(, {"name": "Spawner", "components": [{"type": "Appeall",
        "Snowman": {"template": "Snowman"}, "Point1": {"ref": "P1"}, "Point2": {"ref": "P2"},
        "Point3": {"ref": "P3"}, "Point4": {"ref": "P4"}, "Point5": {"ref": "P5"}}]})");
    // 4.96 s falls just short of the 5 s mark and the next 0.06 s reaches 5.02 s, so the five must
    // appear within that short gap.
    seconds(4.96);
    EXPECT_EQ(countNamed("Snowman"), 0);
    seconds(0.06);
    ASSERT_EQ(countNamed("Snowman"), 5);
    int i = 1;
    for (auto& o : engine.world().objects()) {
        // `rfind` from position 0 matches only a prefix. The walk relies on the world listing the
        // snowmen in point order, the third at x = 21.
        if (o->name().rfind("Snowman", 0) != 0) continue;
        EXPECT_NEAR(o->transform().position().x, i * 7.0f, 0.05f) << "one at each point, in order";
        ++i;
    }
}

// The death effect: each of the first frames of a death arms one puff 0.4 s on, until the
// fighter is removed 0.7 s after it died; `Art` = 2 watches nothing.
TEST_F(SpecialFoesTest, EffectsPuffWhileTheFighterItWatchesIsDying) {
    struct Case {
        int art;
        bool puffs;
    };
    for (Case k : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        build(kArt, 40, 1, R"("Other": 1)", false, R"(, {"name": "Boom", "components": [{"type": "AudioSource", "clip": "hit"}]})",
              R"({"type": "Effects", "effect": {"template": "DeathPuff"}, "AudioEffect": {"ref": "Boom"}, "Art": )" +
                  std::to_string(k.art) + "}, ");
        frames(1);
        foeAs<ArtGroundFighter>().TakeDamage1(5000);
        // Counted from the blow, the checks fall at 0.36 s (before the first puff at 0.4), 0.46 s
        // (after it) and 0.76 s (after the removal at 0.7).
        seconds(0.36);
        EXPECT_EQ(countNamed("DeathPuff"), 0) << "Art " << k.art;
        seconds(0.1);
        EXPECT_EQ(countNamed("DeathPuff") > 0, k.puffs) << "Art " << k.art;
        EXPECT_EQ(obj("Boom")->getComponent<AudioSource>()->isPlaying(), k.puffs) << "Art " << k.art;
        seconds(0.3);
        EXPECT_EQ(foe(), nullptr) << "removed 0.7 s after its death";
        // Only puffs armed up to 0.7 - 0.4 = 0.3 s after the death come due before the removal:
        // 0.3 / 0.02 = 15, give or take one frame.
        EXPECT_NEAR(countNamed("DeathPuff"), k.puffs ? 15 : 0, 1) << "one for each frame of the first 0.3 s";
        seconds(1);
        EXPECT_EQ(countNamed("DeathPuff"), 0) << "each puff fades out";
    }
}

} // namespace
} // namespace triada::testing
