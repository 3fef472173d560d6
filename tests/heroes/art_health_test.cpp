/*
 * Drives the hero through damage, shield, death, potions and regeneration, and checks fields,
 * bars, panels and stored values. Both fixtures run one frame after building the level, so a test
 * body starts with a hero that has already loaded its state. Tests that need other stored values
 * or another starting health rebuild the level with ArtLevel::SetUp, which leaves that first frame
 * to them. A frame lasts 0.02 s, so frame counts stand for times. Health and shield each come as a
 * pair: what is left, and the shortfall from full that the healing tests rely on.
 */
#include "ArtLevel.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace triada::testing {
namespace {

class ArtHealth : public ArtLevel {
protected:
    void SetUp() override {
        ArtLevel::SetUp();
        frames(1);
    }
    // Raises the shield the way the frame does: button held, standing still on the ground.
    void raiseShield() {
        hold("BtnShield", true);
        // The button takes effect when the hero's frame runs, so a hit made before this frame
        // would still land. The frame also costs one point of shield.
        frames(1);
    }
};

TEST_F(ArtHealth, AHitFlashesLowersHealthAndRecordsTheShortfall) {
    art().TakeDamage(30);
    EXPECT_EQ(art().health, 70);
    // health2 is the distance from full health, not the size of the last hit: 100 - 70 = 30 here,
    // and 100 - 50 = 50 after the second hit.
    EXPECT_EQ(art().health2, 30);
    // The bar is read after the late update pass and shows health over full health, 70 / 100.
    lateUpdates();
    EXPECT_FLOAT_EQ(fill("healthBar"), 0.7f);
    auto* sprite = obj("Art")->getComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sharedMaterial().name, "Blink");
    frames(10); // 0.2 s
    EXPECT_EQ(sprite->sharedMaterial().name, "Default");
    // The second damage method takes health and records the shortfall in the same way as the
    // first.
    art().TakeDamage1(20);
    EXPECT_EQ(art().health, 50);
    EXPECT_EQ(art().health2, 50);
}

TEST_F(ArtHealth, TheRaisedShieldBlocksEveryHitButTheBarAndPanelStillFollow) {
    raiseShield();
    ASSERT_TRUE(art().shieldRaised());
    art().TakeDamage(40);
    art().TakeDamage1(40);
    EXPECT_EQ(art().health, 100);
    EXPECT_FALSE(art().death);

    // Health already at zero: a blocked hit still records the shortfall and opens the panel.
    art().health = 0;
    // The hit of 5 is blocked, yet the shortfall becomes 100 - 0 = 100 and death is noticed. Those
    // steps therefore do not depend on damage having been taken.
    art().TakeDamage(5);
    EXPECT_EQ(art().health, 0);
    EXPECT_EQ(art().health2, 100);
    EXPECT_TRUE(art().death);
    EXPECT_TRUE(active("Panel"));
    lateUpdates();
    EXPECT_FLOAT_EQ(fill("healthBar"), 0.0f);
}

TEST_F(ArtHealth, AnEmptyShieldOrTheCelebrationDecideWhetherAHitLands) {
    raiseShield();
    // The button is still held, so the empty store alone lets the hit through: 100 - 10 = 90.
    art().shield1 = 0;
    art().TakeDamage(10);
    EXPECT_EQ(art().health, 90);

    // The shield is still empty here, so it is this flag that stops both kinds of hit.
    art().newlevel = true;
    art().TakeDamage(10);
    art().TakeDamage1(10);
    EXPECT_EQ(art().health, 90);
}

TEST_F(ArtHealth, ShieldSpendsOnePerFrameOnlyWhileStandingOnTheGround) {
    float start = art().shield1;
    raiseShield();
    // raiseShield already ran one frame, so five points are gone in all. shield2 holds that
    // amount, as health2 does for health.
    frames(4);
    EXPECT_FLOAT_EQ(art().shield1, start - 5);
    EXPECT_FLOAT_EQ(art().shield2, 5);
    EXPECT_FLOAT_EQ(fill("SheildBar"), (start - 5) / start);

    // The button stays held while the hero walks. Walking alone lowers the shield, stops the
    // spending and lets the next hit land.
    engine.input().overrideAxis("Horizontal", 1);
    frames(3);
    EXPECT_FALSE(art().shieldRaised());
    EXPECT_FLOAT_EQ(art().shield1, start - 5);
    art().TakeDamage(10);
    EXPECT_EQ(art().health, 90);
}

TEST_F(ArtHealth, ADeadlyHitOpensTheContinuePanel) {
    // Exactly the full 100 is enough to die. Death by damage opens Panel, while the death zone
    // opens PanelDeath, so both are checked in either test.
    art().TakeDamage(100);
    EXPECT_TRUE(art().death);
    EXPECT_TRUE(active("Panel"));
    EXPECT_FALSE(active("PanelDeath"));
    EXPECT_TRUE(animator().getTrigger("Death"));
    // A dead hero's frame stands still: nothing is stored any more.
    prefs.setInt("Level", 7);
    frames(1);
    EXPECT_EQ(prefs.getInt("Level", 0), 7);
}

TEST_F(ArtHealth, TheDeathZoneEndsTheLevelAtOnce) {
    // The pit gets no position of its own; the hero touches it where it is created. Contact
    // empties health whatever was left and stops game time.
    GameObject& zone = engine.world().create("Pit");
    zone.setTag("DeathZone");
    zone.addComponent<BoxCollider2D>().setTrigger(true);
    frames(2);
    EXPECT_TRUE(art().death);
    EXPECT_FLOAT_EQ(fill("healthBar"), 0.0f);
    EXPECT_TRUE(active("PanelDeath"));
    EXPECT_FALSE(active("Panel"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
}

TEST_F(ArtHealth, PotionsCostFiveCoinsAndNoMoreThanNineAreHeld) {
    struct Case {
        int coins;
        int held;
        bool bought;
    };
    // The pairs sit on both sides of each limit: 5 coins buy and 4 do not, 8 held leaves room for
    // a ninth and 9 held refuses even with 100 coins. A refused purchase takes no money.
    for (Case c : {Case{5, 0, true}, Case{4, 0, false}, Case{100, 8, true}, Case{100, 9, false}}) {
        SCOPED_TRACE(::testing::Message() << c.coins << " coins, " << c.held << " held");
        prefs.deleteAll();
        // The base SetUp is called because the fixture's own would run the first frame, and the
        // hero would load its state before the counts below are stored.
        ArtLevel::SetUp();
        prefs.setInt("countHealth", c.held);
        prefs.setInt("Money", c.coins);
        frames(1);
        art().CountHealth();
        EXPECT_EQ(art().potions(), c.held + (c.bought ? 1 : 0));
        EXPECT_EQ(art().Money->money, c.coins - (c.bought ? 5 : 0));
    }
}

TEST_F(ArtHealth, DrinkingAPotionHealsByTheShortfall) {
    struct Case {
        int maxHealth;
        int hit;
        int health;  // after drinking
        int health2; // after drinking
        int potions; // left of 2
    };
    const Case cases[] = {
        {100, 0, 100, 0, 2},    // full health: nothing, the potion is kept
        {300, 125, 300, 0, 1},  // exactly 125 missing: the large heal
        {300, 200, 225, 75, 1}, // large heal of 125
        {300, 40, 300, 0, 1},   // small heal: the shortfall recorded at the hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maxHealth << " hit " << c.hit);
        prefs.deleteAll();
        ArtLevel::SetUp();
        // Set before the first frame, so the start takes this value as full health and later
        // shortfalls are measured from it.
        art().health = c.maxHealth;
        prefs.setInt("countHealth", 2);
        frames(1);
        if (c.hit) art().TakeDamage(c.hit);
        // A shortfall of 125 or more gets 125 points, a smaller one gets the recorded shortfall. A
        // hit of 200 leaves 100, which heals to 225 with 75 still missing; a hit of 40 leaves 260,
        // which heals to 300.
        art().AddHealth();
        EXPECT_EQ(art().health, c.health);
        EXPECT_EQ(art().health2, c.health2);
        EXPECT_EQ(art().potions(), c.potions);
        // One potion left of two means one was drunk, and only then is there a heal animation to
        // check. Its flag must be cleared again within 40 frames, or 0.8 s.
        if (c.potions == 1) {
            EXPECT_TRUE(obj("AddHealth_0")->getComponent<Animator>()->getBool("AddHealth"));
            frames(40);
            EXPECT_FALSE(obj("AddHealth_0")->getComponent<Animator>()->getBool("AddHealth"));
        }
    }
}

// Health made good since the hit (the shield's heal, regeneration) is not healed twice.
TEST_F(ArtHealth, TheSmallHealNeverGoesPastFullHealth) {
    art().TakeDamage(40);
    art().health += 30;  // as if regenerated since
    art().CountHealth(); // 20 coins: one potion
    // Health is 60 + 30 = 90 while the recorded shortfall is still 40. Adding it in full would
    // give 130, so the result has to be held at 100 and the shortfall cleared.
    art().AddHealth();
    EXPECT_EQ(art().health, 100);
    EXPECT_EQ(art().health2, 0);
}

class ArtRegeneration : public ArtLevel {
protected:
    void SetUp() override {
        ArtLevel::SetUp();
        // The ability flag is stored before the first frame so that it is there when the hero
        // starts.
        prefs.setInt("timerRunninDiamond3", 1);
        frames(1);
    }
};

// One point per frame from 17 s (health) and 18 s (shield) after the shortfall began, up to full.
TEST_F(ArtRegeneration, HealthAndShieldRegenerateUpToFull) {
    art().TakeDamage(5);
    art().shield1 -= 3;
    frames(845); // 16.9 s
    EXPECT_EQ(art().health, 95);
    // 855 frames make 17.1 s. Health passed its 17 s mark at about frame 850 and regains its five
    // points, while the shield still waits for 18 s.
    frames(10);
    EXPECT_EQ(art().health, 100);
    EXPECT_FLOAT_EQ(art().shield1, 597);
    frames(60);
    EXPECT_EQ(art().health, 100);
    EXPECT_FLOAT_EQ(art().shield1, 600);
    // Both values are full by now, so further frames show that neither climbs past its limit.
    frames(100);
    EXPECT_EQ(art().health, 100);
    EXPECT_FLOAT_EQ(art().shield1, 600);
}

TEST_F(ArtRegeneration, NothingRegeneratesWithoutTheAbility) {
    // The fixture has already stored the ability flag and started a hero with it, so the store is
    // cleared and the level rebuilt. The 1000 frames are 20 s, past both marks.
    prefs.deleteAll();
    ArtLevel::SetUp();
    frames(1);
    art().TakeDamage(5);
    frames(1000);
    EXPECT_EQ(art().health, 95);
}

} // namespace
} // namespace triada::testing
