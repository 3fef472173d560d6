#include "EnemyLevel.h"

#include "enemies/Chest.h"
#include "enemies/Krip.h"
#include "enemies/RatShot.h"
#include "platform/core/Template.h"
#include "platform/scene_io/TemplateLibrary.h"

#include <functional>

namespace triada::testing {
namespace {

// The Krip's first hit on a fighter of its chapter beside it, and what the hero earns by it.
struct KripCase {
    const char* level;
    const char* fighter;
    int loss;   // of the fighter's health, for the Krip's scene damage of 15
    int credit; // experience of the hero
};

class KripAlly : public EnemyLevel, public ::testing::WithParamInterface<KripCase> {};

TEST_P(KripAlly, HitsTheChaptersFightersAndCreditsTheHero) {
    const KripCase& c = GetParam();
    prefs.setInt("ScorEGuardian", 15); // the hero shows the Krip
    play(c.level);
    GameObject& krip = *obj("Krip");
    ASSERT_TRUE(krip.activeSelf());
    GameObject& foe = spawn(c.fighter, -2.4f); // beside the Krip, left of the hero
    auto healthOf = [&] {
        if (auto* e = foe.getComponent<ArtGroundFighter>()) return static_cast<int>(e->health);
        if (auto* e = foe.getComponent<KiraGroundFighter>()) return static_cast<int>(e->health);
        return static_cast<int>(foe.getComponent<FillGroundFighter>()->health);
    };
    frames(1);
    const int before = healthOf();
    const int xp = hero().getComponent<ArtScript>()    ? hero().getComponent<ArtScript>()->counters[0]
                   : hero().getComponent<KiraScript>() ? hero().getComponent<KiraScript>()->counters[0]
                                                       : hero().getComponent<FillScript>()->counters[0];
    for (int i = 0; i < 100 && healthOf() == before; ++i)
        frames(1);
    EXPECT_EQ(before - healthOf(), c.loss);
    const int after = hero().getComponent<ArtScript>()    ? hero().getComponent<ArtScript>()->counters[0]
                      : hero().getComponent<KiraScript>() ? hero().getComponent<KiraScript>()->counters[0]
                                                          : hero().getComponent<FillScript>()->counters[0];
    EXPECT_EQ(after - xp, c.credit);
    EXPECT_TRUE(krip.getComponent<Krip>()->attacking());
}

// Art: a melee hit (half damage) and one point for the hero; Kira and Fill: a projectile hit,
// which credits the hero through the fighter.
INSTANTIATE_TEST_SUITE_P(Chapters, KripAlly,
                         ::testing::Values(KripCase{"Art 1", "Enemy", 7, 1},
                                           KripCase{"Kira 1", "Enemy1", 15, 1},
                                           KripCase{"Fill 1", "Enemy3", 15, 4}),
                         [](const ::testing::TestParamInfo<KripCase>& i) {
                             return std::string(i.param.fighter);
                         });

class KripReturn : public EnemyLevel {};

TEST_F(KripReturn, WalksBackToItsPointAtFourUnitsPerSecond) {
    prefs.setInt("ScorEGuardian", 15);
    play("Art 1");
    Krip& krip = *obj("Krip")->getComponent<Krip>();
    frames(1);
    krip.transform().setPosition(krip.point()->position() + Vec3(-4, 0, 0));
    frames(25);
    EXPECT_NEAR(krip.point()->position().x - krip.transform().position().x, 2.0f, 0.1f);
}

class Chests : public EnemyLevel {};

// Health 30, a shot of 40: broken 0.5 s later; a second shot meanwhile lowers it further and
// starts another timer, and the first one removes it.
TEST_F(Chests, BreakHalfASecondAfterTheFirstKillingShot) {
    play("Art 1");
    GameObject& box = spawn("Chest", 3);
    Chest& chest = *box.getComponent<Chest>();
    chest.health = 30;
    frames(1);
    chest.TakeDamage1(40);
    EXPECT_EQ(chest.health, -10);
    seconds(0.3);
    chest.TakeDamage1(5);
    EXPECT_EQ(chest.health, -15);
    EXPECT_TRUE(alive(&box));
    EXPECT_EQ(chest.healthBarEnemy->transform().localScale().y, 0.0f);
    seconds(0.22);
    EXPECT_FALSE(alive(&box));
}

// The hostile bullet hurts whichever hero it meets through its projectile damage, and is gone.
struct BulletCase {
    const char* level;
    std::function<int(GameObject&)> health;
};

class HostileBullet : public EnemyLevel, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(HostileBullet, HurtsTheHeroItTouchesAndIsGone) {
    play(GetParam().level);
    const int before = GetParam().health(hero());
    // Fired from 2 units to the left of the hero, flying right.
    GameObject& shot =
        loader.templates().get("BulletRat").build(engine, heroAt() + Vec3(-2, 0, 0), Quat(1, 0, 0, 0));
    const int damage = shot.getComponent<RatShot>()->daamage1;
    ASSERT_GT(damage, 0);
    seconds(0.5);
    EXPECT_EQ(GetParam().health(hero()), before - damage);
    EXPECT_FALSE(alive(&shot));
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, HostileBullet,
    ::testing::Values(
        BulletCase{"Art 1", [](GameObject& h) { return h.getComponent<ArtScript>()->health; }},
        BulletCase{"Kira 1", [](GameObject& h) { return h.getComponent<KiraScript>()->healthk; }},
        BulletCase{"Fill 1", [](GameObject& h) { return h.getComponent<FillScript>()->healthf; }}),
    [](const ::testing::TestParamInfo<BulletCase>& i) {
        std::string l = i.param.level;
        return l.substr(0, l.find(" "));
    });

TEST_F(HostileBullet, MissingEverythingItIsGoneAfterSevenSeconds) {
    play("Art 1");
    // Up in the sky, flying left.
    Quat left = glm::angleAxis(glm::radians(180.0f), Vec3(0, 0, 1));
    GameObject& shot = loader.templates().get("BulletRat").build(engine, heroAt() + Vec3(0, 20, 0), left);
    seconds(6.9);
    EXPECT_TRUE(alive(&shot));
    seconds(0.14);
    EXPECT_FALSE(alive(&shot));
}

} // namespace
} // namespace triada::testing
