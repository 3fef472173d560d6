/*
 * Fires shotgun rounds and follows them from their damage calculation through flight to a hit or
 * the end of their life. A round is copied from the template, given its damage and its hero, and
 * then run for one frame, after which its final damage and velocity can be read. Fake enemies
 * record what reaches them, so the tests can tell projectile hits from melee ones. A spent round
 * is recognised by its object no longer being found in the world.
 */
#include "ArtLevel.h"

#include "FakeEnemy.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace triada::testing {
namespace {

class ArtBullet : public ArtLevel {
protected:
    void SetUp() override {
        // The fakes are registered under these type names before the level is built.
        FakeEnemy::registerAs(makeTypes(), "Enemy");
        FakeEnemy::registerAs<FakeSlug>(makeTypes(), "Slugs");
        ArtLevel::SetUp();
    }
    // Fires one round the way the hero does and lets it start.
    ArtShotgunRound& fire(int damage = 70, Vec3 at = Vec3(0, 3, 0), Quat rot = Quat(1, 0, 0, 0)) {
        ArtShotgunRound& b = *engine.instantiate(roundTemplate(), at, rot).getComponent<ArtShotgunRound>();
        // Damage and hero are handed over before the round's first frame, because the calculation
        // starts from them. Afterwards damage1 holds the result, not this value.
        b.damage1 = damage;
        b.takeFrom(art());
        frames(1);
        return b;
    }
};

TEST_F(ArtBullet, DamageIsWorkedOutOnCreation) {
    struct Case {
        const char* name;
        int level;
        int damage;
        int skill;
        int advertBoost;  // the hero's timer1Bullet
        int diamondBoost; // "timerRunninDiamond2"
        int expected;
    };
    // Bonuses are added first and doubled last: (70 + 25 + 2 * 15) * 2 = 250. Gun upgrades give 15
    // each up to the eighth, so 8 gives 190 and 9 falls back to 70. A boost counts only with the
    // flag value 1.
    const Case cases[] = {
        {"plain", 1, 70, 0, 0, 0, 70},
        {"level 19 bonus", 19, 70, 0, 0, 0, 95},
        {"no bonus above 94", 19, 95, 0, 0, 0, 95},
        {"bonus at exactly 94", 19, 94, 0, 0, 0, 119},
        {"gun upgrade 3", 1, 70, 3, 0, 0, 115},
        {"gun upgrade 8", 1, 70, 8, 0, 0, 190},
        {"gun upgrade 9 adds nothing", 1, 70, 9, 0, 0, 70},
        {"advert boost doubles last", 19, 70, 2, 1, 0, 250},
        {"diamond boost doubles", 1, 70, 0, 0, 1, 140},
        {"boost flag 2 is not a boost", 1, 70, 0, 2, 2, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.deleteAll();
        // The base set-up is enough here, as the fixture has already registered the fakes.
        ArtLevel::SetUp();
        prefs.setInt("Level", c.level);
        prefs.setInt("Skill", c.skill);
        prefs.setInt("timerRunninDiamond2", c.diamondBoost);
        frames(1);
        // Granted after the first frame, so the start cannot replace it with the stored value.
        art().timer1Bullet = c.advertBoost; // as the shop advert grants it; stored by the frame
        frames(1);
        ArtShotgunRound& b = fire(c.damage);
        EXPECT_EQ(b.damage1, c.expected);
        bool boosted = c.advertBoost == 1 || c.diamondBoost == 1;
        Color colour = b.gameObject().getComponent<SpriteRenderer>()->material().color;
        EXPECT_EQ(colour == ArtShotgunRound::kBoostColor, boosted);
        EXPECT_EQ(prefs.getInt("damage1", -1), c.expected);
    }
}

TEST_F(ArtBullet, FliesAlongItsOwnRightAndLivesOneSecond) {
    frames(1);
    ArtShotgunRound& right = fire();
    // Half a turn about the vertical axis points the round's own right towards negative x, so the
    // same speed of 5 gives the opposite velocity.
    ArtShotgunRound& left = fire(70, Vec3(0, 3, 0), glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)));
    Vec2 vr = right.gameObject().getComponent<Rigidbody2D>()->velocity();
    Vec2 vl = left.gameObject().getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(vr.x, 5.0f, 1e-4);
    EXPECT_NEAR(vl.x, -5.0f, 1e-4);
    GameObject* first = &right.gameObject();
    // The first round has also lived through both fire calls, so this brings it to 50 frames,
    // exactly one second. Four more frames take both rounds past their end.
    frames(48);
    EXPECT_FALSE(first->pendingRemoval());
    frames(4);
    EXPECT_EQ(engine.world().find("Round"), nullptr);
}

TEST_F(ArtBullet, HitsEveryEnemyKindTheObjectCarriesAndIsSpent) {
    frames(1);
    GameObject& target = engine.world().create("Target");
    target.transform().setPosition(Vec3(3, 3, 0));
    target.addComponent<BoxCollider2D>();
    FakeEnemy& enemy = target.addComponent<FakeEnemy>();
    FakeSlug& slug = target.addComponent<FakeSlug>();
    fire(70, Vec3(2, 3, 0));
    // At 5 units per second the round covers about 1.5 units in 15 frames, enough to reach the
    // target one unit away. Each enemy component must record a single hit of 70.
    frames(15);
    EXPECT_EQ(enemy.projectiles, std::vector<int>{70});
    EXPECT_EQ(slug.projectiles, std::vector<int>{70});
    EXPECT_TRUE(enemy.melee.empty());
    EXPECT_EQ(engine.world().find("Round"), nullptr);
}

TEST_F(ArtBullet, StopsAtTheGroundAndPassesOtherObjects) {
    frames(1);
    GameObject& crate = engine.world().create("Crate");
    crate.transform().setPosition(Vec3(2.5f, 3, 0));
    crate.addComponent<BoxCollider2D>();
    fire(70, Vec3(2, 3, 0));
    // With the frame inside fire the round has moved about 0.6 units, so it is well into the crate
    // and still alive.
    frames(5);
    EXPECT_NE(engine.world().find("Round"), nullptr);

    fire(70, Vec3(0, -1.2f, 0)); // inside the ground
    frames(2);
    int rounds = 0;
    for (auto& o : engine.world().objects())
        if (o->name() == "Round" && o->activeSelf()) ++rounds;
    // The one left is the first round, still within its second; the one fired inside the ground is
    // gone. Inactive objects of the same name are not counted.
    EXPECT_EQ(rounds, 1);
}

} // namespace
} // namespace triada::testing
