#include "EnemyLevel.h"

#include "economy/shops/ArtUpgrades.h"
#include "heroes/art/DamageEntry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace triada::testing {
namespace {

template <class Row> class GroundFighter : public EnemyLevel {
protected:
    using Fighter = typename Row::Fighter;
    using Hero = typename Row::Hero;

    void SetUp() override { play(Row::kLevel); }
    Hero& theHero() { return *hero().template getComponent<Hero>(); }
    Fighter& place(float dx, float pointDx = 0) { return spawnAs<Fighter>(Row::kKind, dx, pointDx); }
    float gap(Fighter& f) { return std::abs(f.transform().position().x - heroAt().x); }
};

using Members = ::testing::Types<ArtFighter, KiraFighter, FillFighter>;
TYPED_TEST_SUITE(GroundFighter, Members);

// Idle at the point, the hero comes near: chase at 4 u/s, strike in close range every 2 s; the
// hero walks off: back to the point at 2 u/s and idle there.
TYPED_TEST(GroundFighter, IdlesChasesStrikesAndReturns) {
    auto& f = this->place(12);
    f.stoppingDistance = 7;
    f.shield = false;
    this->frames(1);
    EXPECT_TRUE(f.flags().chill) << "near its point, the hero far";
    EXPECT_FALSE(f.flags().angry);

    f.transform().setPosition(this->heroAt() + Vec3(6, 0, 0)); // the hero inside the aggro radius
    f.point->setPosition(f.transform().position());
    this->frames(1);
    EXPECT_TRUE(f.flags().angry);
    EXPECT_FALSE(f.flags().chill);
    float before = this->gap(f);
    this->frames(10);
    EXPECT_NEAR(before - this->gap(f), 4.0f * 0.2f, 0.05f) << "4 units per second";

    int& health = TypeParam::health(this->theHero());
    const int full = health;
    for (int i = 0; i < 150 && health == full; ++i)
        this->frames(1); // to close range, then a strike
    EXPECT_EQ(health, full - f.damage);
    EXPECT_LT(this->gap(f), f.a + 0.1f);
    EXPECT_FALSE(f.strikeReady());
    this->seconds(1.9);
    EXPECT_EQ(health, full - f.damage) << "one strike per 2 s";
    this->seconds(0.2);
    EXPECT_EQ(health, full - 2 * f.damage);

    // The hero leaves: the fighter gives up and walks back to its point.
    this->hero().transform().setPosition(this->heroAt() - Vec3(30, 0, 0));
    this->frames(1);
    EXPECT_FALSE(f.flags().angry);
    EXPECT_TRUE(f.flags().goBack);
    float away = std::abs(f.transform().position().x - f.point->position().x);
    this->frames(10);
    EXPECT_NEAR(away - std::abs(f.transform().position().x - f.point->position().x), 2.0f * 0.2f, 0.05f);
    this->seconds(away / 2 + 0.5);
    EXPECT_TRUE(f.flags().chill);
}

// The first frame's flags by the distances and the shield.
TYPED_TEST(GroundFighter, FlagsFollowTheDistances) {
    struct Case {
        const char* what;
        float heroGap;  // hero to fighter
        float pointGap; // fighter to its point
        bool shield;
        bool chill, angry, goBack;
    };
    const Case cases[] = {
        {"far from both: walks back", 20, 5, false, false, false, true},
        {"at its point: idle", 20, 0, false, true, false, true},
        {"hero near: chase", 5, 0, false, false, true, false},
        {"a shield blocks the chase", 5, 5, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->SetUp();
        auto& f = this->place(c.heroGap, c.pointGap);
        f.stoppingDistance = 7;
        f.shield = c.shield; // as placed until the first random draw at 5 s
        this->frames(1);
        EXPECT_EQ(f.flags().chill, c.chill);
        EXPECT_EQ(f.flags().angry, c.angry);
        EXPECT_EQ(f.flags().goBack, c.goBack);
    }
}

// Every entry point ignores a shielded fighter; ice and poison still take hold.
TYPED_TEST(GroundFighter, ShieldBlocksEveryEntryPoint) {
    auto& f = this->place(12);
    this->frames(1);
    f.shield = true;
    const int health = static_cast<int>(f.health);
    const int xp = TypeParam::experience(this->theHero());
    for (const char* entry : {"TakeDamage", "TakeDamage1", "TakeDamage2", "TakeDamage3"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(DamageEntry::call(f.gameObject(), TypeParam::kKind, entry, 30));
        EXPECT_EQ(static_cast<int>(f.health), health);
    }
    EXPECT_EQ(TypeParam::experience(this->theHero()), xp);
    const bool cold = std::is_same_v<TypeParam, FillFighter>;
    EXPECT_EQ(f.frozen(), cold ? 1 : 0);
    EXPECT_EQ(f.poisoned(), cold ? 1 : 0);
}

// A kill: death flag at once, removal after the member's delay with one kill for the hero; hits
// after death change nothing and a second DestroyEnemy pays nothing.
TYPED_TEST(GroundFighter, DeathPaysOnceAndOnlyOnce) {
    auto& f = this->place(12);
    this->frames(1);
    f.shield = false;
    f.health = 30;
    GameObject* body = &f.gameObject();
    const int kills = this->theHero().ScorE;
    f.TakeDamage1(30); // exactly to 0 kills
    EXPECT_TRUE(f.death);
    const int xp = TypeParam::experience(this->theHero());
    f.TakeDamage1(30);
    f.TakeDamage(30);
    EXPECT_EQ(static_cast<int>(f.health), 0);
    EXPECT_EQ(TypeParam::experience(this->theHero()), xp) << "a dead fighter pays no experience";
    this->frames(1);
    EXPECT_EQ(f.healthBarEnemy->transform().localScale().y, 0.0f);
    this->seconds(TypeParam::kShotDeath - 0.06);
    EXPECT_TRUE(this->alive(body));
    this->seconds(0.06);
    EXPECT_FALSE(this->alive(body));
    EXPECT_EQ(this->theHero().ScorE, kills + 1);
    this->frames(2);
    EXPECT_EQ(this->theHero().ScorE, kills + 1);
}

TYPED_TEST(GroundFighter, TwoRemovalsInOneFramePayOneKill) {
    auto& f = this->place(12);
    this->frames(1);
    const int kills = this->theHero().ScorE;
    f.DestroyEnemy();
    f.DestroyEnemy();
    EXPECT_EQ(this->theHero().ScorE, kills + 1);
}

// The projectile hit of the Kira and Fill fighters credits their hero, the killing one too.
TYPED_TEST(GroundFighter, ProjectileHitsCreditTheirHero) {
    auto& f = this->place(12);
    this->frames(1);
    f.shield = false;
    f.health = 20;
    const int gain = std::is_same_v<TypeParam, ArtFighter>    ? 0
                     : std::is_same_v<TypeParam, KiraFighter> ? 1
                                                              : 4;
    const int xp = TypeParam::experience(this->theHero());
    f.TakeDamage1(5);
    EXPECT_EQ(TypeParam::experience(this->theHero()), xp + gain);
    f.TakeDamage1(50);
    EXPECT_EQ(TypeParam::experience(this->theHero()), xp + 2 * gain) << "the killing hit pays too";
}

TYPED_TEST(GroundFighter, HitsFlashForAMoment) {
    auto& f = this->place(12);
    this->frames(1);
    f.shield = false;
    f.TakeDamage1(1);
    auto* sprite = f.gameObject().template getComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sharedMaterial().name, "Blink");
    this->seconds(0.16);
    EXPECT_EQ(sprite->sharedMaterial().name, "Default");
}

// Guardians take their health from the hero level on start.
TYPED_TEST(GroundFighter, GuardianHealthByHeroLevel) {
    const bool kira = std::is_same_v<TypeParam, KiraFighter>;
    const int above = kira ? 4 : 6;
    for (auto [level, health] : {std::pair{above, kira ? 2300 : 2700}, std::pair{above + 1, 3700}}) {
        SCOPED_TRACE(level);
        this->SetUp();
        auto& f = this->place(12);
        f.Guardian = true;
        auto& h = this->theHero();
        if constexpr (std::is_same_v<TypeParam, ArtFighter>) h.Level = level;
        if constexpr (std::is_same_v<TypeParam, KiraFighter>) h.Lev = level;
        if constexpr (std::is_same_v<TypeParam, FillFighter>) h.Levelf = level;
        this->frames(1);
        EXPECT_EQ(static_cast<int>(f.health), health);
        EXPECT_FLOAT_EQ(f.start1Health, static_cast<float>(health));
    }
}

// Every fighter writes the two shared keys on every frame.
TYPED_TEST(GroundFighter, StoresTheSharedKeys) {
    auto& f = this->place(12);
    f.damage = 17;
    f.health = 140;
    this->frames(1);
    EXPECT_EQ(this->prefs.getInt("damage", 0), 17);
    EXPECT_FLOAT_EQ(this->prefs.getFloat("start1Health", 0), 140);
}

// A wall ahead meets the fighter's sensor: a hop.
TYPED_TEST(GroundFighter, HopsWhenItsSensorMeetsAWall) {
    // Far from the hero, at its point and facing +x: the sensor reaches into the end wall.
    const Vec3 wall = this->obj("Wall Right")->transform().position();
    auto& f = this->place(wall.x - 1.0f - this->heroAt().x);
    f.jumpForce = 9;
    this->frames(1);
    EXPECT_GT(f.gameObject().template getComponent<Rigidbody2D>()->velocity().y, 5.0f);
}

// A fighter in a death zone is removed half a second later and counts as a kill; the zone
// itself takes no health.
TYPED_TEST(GroundFighter, DeathZoneRemovesItAsAKill) {
    auto& f = this->place(12);
    this->frames(1);
    f.health = 50;
    GameObject* body = &f.gameObject();
    const int kills = this->theHero().ScorE;
    f.transform().setPosition(this->obj("DeathZone")->transform().position());
    this->frames(2);
    EXPECT_TRUE(f.death);
    EXPECT_EQ(static_cast<int>(f.health), 50);
    this->seconds(0.5);
    EXPECT_FALSE(this->alive(body));
    EXPECT_EQ(this->theHero().ScorE, kills + 1);
}

class ArtFighterOnly : public GroundFighter<ArtFighter> {};

// The Art fighter's melee hit: half of the damage plus the attack upgrade's bonus.
TEST_F(ArtFighterOnly, MeleeHitAddsTheAttackUpgrade) {
    const struct { int skill, damage, loss; } cases[] = {{3, 11, 16}, {0, 7, 3}, {10, 0, 35}, {11, 8, 4}};
    for (auto c : cases) {
        SCOPED_TRACE(c.skill);
        SetUp();
        ArtGroundFighter& f = place(12);
        auto* upgrades = obj("Shops")->getComponent<ArtUpgrades>();
        f.Amplification = upgrades;
        frames(1);
        upgrades->SkillAttack = c.skill; // the holder mirrors the stored level every frame
        prefs.setInt("SkillAttack", c.skill);
        f.shield = false;
        f.health = 100;
        f.TakeDamage(c.damage);
        EXPECT_EQ(f.health, 100 - c.loss);
    }
}

TEST_F(ArtFighterOnly, OtherUsesTheWeakerTableAndNeverShields) {
    ArtGroundFighter& f = place(12);
    f.Other = 1;
    f.health = 60;
    f.damage = 5;
    theHero().Level = 7;
    frames(1);
    EXPECT_EQ(f.health, 77);
    EXPECT_EQ(f.damage, 10);
    seconds(20);
    EXPECT_FALSE(f.shield);
}

// The Fill fighter: ice holds it still for 5 s from the first hit, poison takes 0.7 a frame.
class FillFighterOnly : public GroundFighter<FillFighter> {};

TEST_F(FillFighterOnly, IceHoldsItStillForFiveSecondsFromTheFirstHit) {
    FillGroundFighter& f = place(5, 5);
    f.stoppingDistance = 7;
    frames(1);
    f.shield = false;
    f.TakeDamage2(1);
    seconds(2);
    f.TakeDamage2(1); // a second hit does not prolong the cold
    const float x = f.transform().position().x;
    seconds(2.9);
    EXPECT_EQ(f.frozen(), 1);
    EXPECT_TRUE(f.flags().chill);
    EXPECT_FLOAT_EQ(f.transform().position().x, x);
    EXPECT_FLOAT_EQ(f.flash().tintColor().g, 1.0f);
    seconds(0.2);
    EXPECT_EQ(f.frozen(), 0);
    EXPECT_FLOAT_EQ(f.flash().tintColor().r, 1.0f) << "white again";
}

TEST_F(FillFighterOnly, PoisonTakesHealthEveryFrameUntilItEnds) {
    FillGroundFighter& f = place(12);
    frames(1);
    f.shield = false;
    // Enough health to outlive the poison: the fighter is still there to be read when it ends.
    f.health = 1000;
    GameObject* body = &f.gameObject();
    f.TakeDamage3(10);
    EXPECT_FLOAT_EQ(f.health, 990);
    frames(10);
    EXPECT_NEAR(f.health, 990 - 10 * 0.7f, 1e-3);
    EXPECT_NEAR(f.flash().tintColor().b, 0.3588113f, 1e-5);
    seconds(5);
    ASSERT_TRUE(alive(body));
    const float after = f.health;
    frames(10);
    EXPECT_FLOAT_EQ(f.health, after);
}

// Poison that runs health out kills; the fighter keeps starting its death until removed.
TEST_F(FillFighterOnly, PoisonKills) {
    FillGroundFighter& f = place(12);
    frames(1);
    f.shield = false;
    f.health = 12;
    GameObject* body = &f.gameObject();
    const int kills = theHero().ScorE;
    f.TakeDamage3(10);
    frames(3);
    EXPECT_TRUE(f.death);
    seconds(0.6);
    EXPECT_FALSE(alive(body));
    EXPECT_EQ(theHero().ScorE, kills + 1);
}

// Kira in stealth is not noticed, and a chasing Enemy1 stops.
class KiraFighterOnly : public GroundFighter<KiraFighter> {};

TEST_F(KiraFighterOnly, BlindToKiraInStealth) {
    KiraGroundFighter& f = place(5, 5);
    f.stoppingDistance = 7;
    theHero().stealth = true;
    frames(1);
    f.shield = false;
    const float x = f.transform().position().x;
    frames(20);
    EXPECT_FALSE(f.flags().angry);
    EXPECT_FLOAT_EQ(f.transform().position().x, x);
    theHero().stealth = false;
    frames(1);
    EXPECT_TRUE(f.flags().angry);
}

} // namespace
} // namespace triada::testing
