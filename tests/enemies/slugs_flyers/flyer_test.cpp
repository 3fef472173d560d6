#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/flyers/EnemyFlyBullet.h"
#include "enemies/flyers/Flyer.h"
#include "heroes/art/ArtScript.h"

namespace triada::testing {
namespace {

TEST(EnemyFlyBulletDamage, GrowsWithTheHeroLevel) {
    for (auto [level, bonus] : {std::pair{6, 0},
                                {7, 10},
                                {9, 10},
                                {10, 35},
                                {14, 35},
                                {15, 75},
                                {17, 75},
                                {18, 125},
                                {21, 125},
                                {22, 180},
                                {31, 180}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(EnemyFlyBullet::levelBonus(level), bonus);
    }
}

class FlyerShot : public SlugFlyLevel, public ::testing::WithParamInterface<Chapter> {};

// The shot hurts whichever hero it meets, through its projectile hit point, and is spent.
TEST_P(FlyerShot, HurtsTheHeroOfEveryChapter) {
    play(GetParam(), 10);
    Vec3 at = hero().transform().position();
    GameObject& shot =
        loader.templates().get("EnemyFlyBullet").build(engine, at + Vec3(-1.2f, 0, 0), Quat(1, 0, 0, 0));
    int base = shot.getComponent<EnemyFlyBullet>()->daamage1;
    int health = heroHealth();
    for (int i = 0; i < 30 && heroHealth() == health; ++i)
        frames(1);
    EXPECT_EQ(health - heroHealth(), base + EnemyFlyBullet::levelBonus(10));
    EXPECT_EQ(count("EnemyFlyBullet"), 0);
}

INSTANTIATE_TEST_SUITE_P(Chapters, FlyerShot, ::testing::Values(Chapter::Art, Chapter::Kira, Chapter::Fill));

TEST_F(SlugFlyLevel, AFlyerShotThatMeetsNothingIsGoneAfterFourSeconds) {
    play(Chapter::Art);
    loader.templates().get("EnemyFlyBullet").build(engine, Vec3(30, 5, 0), Quat(1, 0, 0, 0));
    frames(199);
    EXPECT_EQ(count("EnemyFlyBullet"), 1);
    frames(2);
    EXPECT_EQ(count("EnemyFlyBullet"), 0);
}

// At close range the flyer stops and shoots, at most once every 2 s.
TEST_F(SlugFlyLevel, AFlyerShootsAtMostEveryTwoSeconds) {
    play(Chapter::Art);
    Vec3 at = hero().transform().position();
    SmallEnemy& e = spawn("EnemyFly", at.x + 3, at.y + 0.5f);
    frames(1);
    int shots = 0;
    bool ready = true;
    for (int i = 0; i < 250; ++i) { // 5 s
        frames(1);
        if (ready && !e.attack) ++shots;
        ready = e.attack;
    }
    EXPECT_EQ(shots, 3) << "at 0, 2 and 4 s";
}

// A hero touching the flyer is shot at whatever the close range.
TEST_F(SlugFlyLevel, AFlyerShootsTheHeroThatTouchesIt) {
    play(Chapter::Art);
    Vec3 at = hero().transform().position();
    SmallEnemy& e = spawn("EnemyFly", at.x + 40, at.y);
    e.a = 0;
    frames(1);
    ASSERT_TRUE(e.attack);
    e.transform().setPosition(at + Vec3(0.4f, 0, 0));
    frames(2);
    EXPECT_FALSE(e.attack);
    EXPECT_EQ(count("EnemyFlyBullet"), 1);
}

class Drop : public SlugFlyLevel, public ::testing::WithParamInterface<Kind> {};

// A lucky RandomEvent stores "GoUp" 0 and sends the flyer down to its low point at 5 units a
// second; 7 s later it cruises back up.
TEST_P(Drop, GoUpZeroDropsTheFlyerForSevenSeconds) {
    play(GetParam().chapter);
    auto& flyer = static_cast<Flyer&>(spawnAt(GetParam(), 20));
    frames(1);
    float cruise = flyer.transform().position().y;
    float low = flyer.feetpos->position().y;
    for (int i = 0; i < 500 && flyer.GoUp == 1; ++i)
        flyer.RandomEvent();
    ASSERT_EQ(flyer.GoUp, 0);
    frames(1);
    EXPECT_EQ(prefs.getInt("GoUp", 1), 0);
    EXPECT_NEAR(flyer.transform().position().y, cruise - 5 * 0.02f, 1e-3);
    frames(100);
    EXPECT_NEAR(flyer.transform().position().y, low, 1e-3);
    frames(250); // 7 s after the draw
    EXPECT_EQ(flyer.GoUp, 1);
    EXPECT_EQ(prefs.getInt("GoUp", 0), 1);
    frames(100);
    EXPECT_NEAR(flyer.transform().position().y, cruise, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Flyers, Drop, ::testing::Values(kKinds[3], kKinds[4], kKinds[5]), kindName);

} // namespace
} // namespace triada::testing
