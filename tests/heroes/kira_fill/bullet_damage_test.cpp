/*
 * Checks the damage that Kira's shots and Fill's balls carry once they have started, over
 * combinations of stored boosts, skills, level and ball power. In the table tests each case drops
 * the old scene, empties the store, writes its keys, builds the hero and runs one frame, so that
 * the hero's own values are in place before a projectile exists. The projectile then comes from a
 * code template and gets one frame to work out its damage. That order is needed because the
 * projectile takes its bonuses from the store and the hero as it starts.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "economy/shops/FillUpgrades.h"
#include "heroes/fill/FillBall.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraBullet.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace triada::testing {
namespace {

class BulletDamage : public KiraFillLevel {
protected:
    // Fires one Kira shot with the given template damage and returns it after its start.
    KiraBullet& kiraShot(int damage) {
        // The raw damage is set in the template, so the shot's first frame already works on it.
        // Without gravity, and at height 3, the shot stays clear of the ground strip while it is
        // checked.
        Template t = codeTemplate("Shot", [damage](GameObject& o) {
            o.addComponent<Rigidbody2D>().setGravityScale(0);
            o.addComponent<SpriteRenderer>();
            o.addComponent<KiraBullet>().damage1 = damage;
        });
        GameObject& shot = engine.instantiate(t, Vec3(0, 3, 0));
        frames(1);
        return *shot.getComponent<KiraBullet>();
    }
    // A ball of the registered type `typeName`, as a template names it.
    FillBall& fillBall(const char* typeName, int damage) {
        // The cast holds only while `typeName` is registered and its type derives from FillBall;
        // neither is checked. The balls differ by registered type, so the name decides which skill
        // and power apply.
        Template t = codeTemplate("Ball", [this, typeName, damage](GameObject& o) {
            o.addComponent<Rigidbody2D>().setGravityScale(0);
            auto& b = static_cast<FillBall&>(o.attach(engine.types().find(typeName)->create()));
            b.damage1 = damage;
            b.speed = 5;
        });
        GameObject& ball = engine.instantiate(t, Vec3(0, 3, 0));
        frames(1);
        return *ball.getComponent<FillBall>();
    }
};

// Rows are filled by position, so the order of these fields must match the tables. All inputs go
// to the store except `damage`, which goes to the template, and `advert`, which goes to the hero.
struct KiraCase {
    const char* what;
    int lev, damage, shopDamage, skill, advert, diamond, doubled;
    int expected;
    Color colour;
};

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};

TEST_F(BulletDamage, KiraShotDamageAndColour) {
    // In the last row 30 is within the limit of 34 at level 8 and becomes 40, the damage boost
    // makes it 60 and two skill points at 5 each make it 70. Advert plus diamond doubles that to
    // 140, and the final doubling gives 280. The seventh row fixes the order: with the boost
    // first, 30 would be 50, too high for the level bonus.
    const KiraCase cases[] = {
        {"plain", 1, 70, 0, 0, 0, 0, 0, 70, kWhite},
        {"advert alone: unchanged, black", 1, 70, 0, 0, 1, 0, 0, 70, kBlack},
        {"diamond alone: unchanged, black", 1, 70, 0, 0, 0, 1, 0, 70, kBlack},
        {"both: doubled, red", 1, 70, 0, 0, 1, 1, 0, 140, kRed},
        {"level bonus needs 34 or less", 8, 34, 0, 0, 0, 0, 0, 44, kWhite},
        {"no level bonus at 35", 8, 35, 0, 0, 0, 0, 0, 35, kWhite},
        {"level bonus comes before the damage boost", 8, 30, 1, 0, 0, 0, 0, 60, kWhite},
        {"skill 10 counts, 11 does not", 1, 70, 0, 10, 0, 0, 0, 120, kWhite},
        {"skill 11", 1, 70, 0, 11, 0, 0, 0, 70, kWhite},
        {"doubling after the bonuses", 1, 10, 1, 2, 0, 0, 2, 80, kWhite},
        {"one boost keeps an odd damage", 1, 35, 0, 0, 1, 0, 0, 35, kBlack},
        {"every boost", 8, 30, 1, 2, 1, 1, 2, 280, kRed},
    };
    for (const KiraCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old hero and shot must go before the next case, or the new shot could meet two
        // heroes. Clearing the store keeps one row's flags out of the next.
        engine.world().removeScene();
        prefs.deleteAll();
        prefs.setInt("Lev", c.lev);
        prefs.setInt("timerRunnin", c.shopDamage);
        prefs.setInt("KSkill", c.skill);
        prefs.setInt("timerRunninDiamond2k", c.diamond);
        prefs.setInt("timerRunnin10", c.doubled);
        // Kira stores her advert boost every frame; the shot reads it back from the store.
        buildKira([&](KiraScript& k) { k.timer1Bullet1 = c.advert; });
        frames(1);
        KiraBullet& b = kiraShot(c.damage);
        EXPECT_EQ(b.damage1, c.expected);
        EXPECT_EQ(b.gameObject().getComponent<SpriteRenderer>()->material().color, c.colour);
        EXPECT_FLOAT_EQ(b.rb->velocity().x, 5);
    }
}

TEST_F(BulletDamage, FillCounterBonusOnlyOnTheFifteenGrid) {
    // Being a multiple of 15 is not enough: 165 and -15 lie outside the range and give 0, as do 16
    // and 145 inside it. 160 matters because raising a power from 145 ends there.
    const std::pair<int, int> cases[] = {{0, 0},     {15, 15}, {16, 0},  {30, 30}, {135, 135},
                                         {150, 150}, {160, 0}, {165, 0}, {-15, 0}, {145, 0}};
    for (auto [power, bonus] : cases)
        EXPECT_EQ(FillBall::counterBonus(power), bonus) << power;
}

struct BallCase {
    const char* what;
    int damage, shopDamage, doubled, skill, ownSkill, counter;
    int expected;
};

TEST_F(BulletDamage, FillBallDamageDoublesBeforeTheSkillBonuses) {
    // The last row runs 10 + 20 = 30, doubled to 60, then 5 for one general skill point, 10 for
    // two of the ball's own, and 150 for power, which makes 225. Doubling after the skills would
    // give a different total.
    const BallCase cases[] = {
        {"plain", 50, 0, 0, 0, 0, 0, 50},
        {"damage boost", 50, 1, 0, 0, 0, 0, 70},
        {"doubling before skills", 10, 1, 2, 2, 0, 0, 70},
        {"own upgrade", 50, 0, 0, 0, 10, 0, 100},
        {"upgrade 11 adds nothing", 50, 0, 0, 11, 11, 0, 50},
        {"power on the grid", 50, 0, 0, 0, 0, 45, 95},
        {"power off the grid", 50, 0, 0, 0, 0, 160, 50},
        {"everything", 10, 1, 2, 1, 2, 150, 75 + 150},
    };
    for (const BallCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine.world().removeScene();
        prefs.deleteAll();
        prefs.setInt("timerRunnin", c.shopDamage);
        prefs.setInt("timerRunnin10", c.doubled);
        prefs.setInt("FSkill", c.skill);
        prefs.setInt("FSkillBull1", c.ownSkill);
        prefs.setInt("FirBol", c.counter);
        buildFill([&](FillScript& f) { f.forceFireBall = static_cast<float>(c.counter); });
        frames(1);
        // The hero's frame stores the power it holds, so the ball reads the same value.
        FillBall& b = fillBall("Bullet31", c.damage);
        EXPECT_EQ(b.damage1, c.expected);
    }
}

TEST_F(BulletDamage, TheIceBallReadsTheHerosCurrentPower) {
    FillScript& fill = buildFill([](FillScript& f) { f.forceIceBall = 30; });
    frames(1);
    FillBall& b = fillBall("Bullet32", 10);
    // The base of 10 plus the on-grid power of 30. No key is written here, so the 30 has to come
    // from the hero.
    EXPECT_EQ(b.damage1, 40);
    EXPECT_EQ(fill.IceBol, 30);
}

TEST_F(BulletDamage, ShotsLiveTheirTimeAndStopOnGround) {
    buildFill();
    frames(1);
    fillBall("Bullet31", 10);
    fillBall("Bullet34", 10);
    frames(50);
    // Each helper call also runs a frame, so at 0.02 s a frame the fire ball is 1.04 s old here
    // and the energy ball 1.02 s.
    EXPECT_EQ(count("Ball"), 1); // the fire ball's second is over, the energy ball lives 7 s
    frames(300);
    EXPECT_EQ(count("Ball"), 0);

    FillBall& b = fillBall("Bullet31", 10);
    // The template has no collider, so the ball gets one here to be able to touch the ground. Two
    // frames are far less than its one-second life, so its removal must come from the contact.
    b.gameObject().addComponent<BoxCollider2D>().setTrigger(true);
    b.transform().setPosition(Vec3(0, -1, 0)); // into the ground strip
    frames(2);
    EXPECT_EQ(count("Ball"), 0);
}

} // namespace
} // namespace triada::testing
