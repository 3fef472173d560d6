#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/Slug.h"
#include "enemies/slugs/SmallEnemy.h"
#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada::testing {
namespace {

class StateMachine : public SlugFlyLevel, public ::testing::WithParamInterface<Kind> {
protected:
    struct Flags {
        bool chill, angry, goBack;
        bool operator==(const Flags&) const = default;
    };
    static Flags flags(const SmallEnemy& e) { return {e.flags.chill, e.flags.angry, e.flags.goBack}; }
    float heroX() { return hero().transform().position().x; }
    float distanceToHero(const SmallEnemy& e) { return std::abs(e.transform().position().x - heroX()); }
};

// Idle at the patrol point, chase once the hero comes within the aggro radius, strike until the
// hero is hurt, return once the hero is out of reach, and settle again at the point.
TEST_P(StateMachine, IdlesChasesStrikesReturnsAndSettles) {
    const Kind& k = GetParam();
    play(k.chapter);
    float home = heroX() + 20;
    SmallEnemy& e = spawnAt(k, home);
    frames(1);
    EXPECT_EQ(flags(e), (Flags{true, false, true})) << "idle, and the far hero marks the way home";

    moveHero(home - e.stoppingDistance + 1);
    float before = distanceToHero(e);
    frames(1);
    EXPECT_EQ(flags(e), (Flags{false, true, false}));
    EXPECT_LT(distanceToHero(e), before);

    int health = heroHealth();
    for (int i = 0; i < 150 && heroHealth() == health; ++i)
        frames(1);
    EXPECT_LT(heroHealth(), health) << "the hero was never struck";
    EXPECT_FALSE(e.attack) << "a strike spends the attack until its reset";

    moveHero(home - 30);
    frames(1);
    EXPECT_EQ(flags(e), (Flags{false, false, true}));
    Vec3 p = e.transform().position();
    frames(1);
    Vec3 q = e.transform().position();
    EXPECT_GT(q.x, p.x) << "walking back to the patrol point";

    for (int i = 0; i < 600 && !e.flags.chill; ++i)
        frames(1);
    EXPECT_TRUE(e.flags.chill);
    EXPECT_TRUE(e.flags.goBack) << "goBack stays set while idle";
}

// The hero exactly at the aggro radius changes no flag.
TEST_P(StateMachine, TheHeroAtTheAggroRadiusChangesNothing) {
    const Kind& k = GetParam();
    play(k.chapter);
    SmallEnemy& e = spawnAt(k, heroX() + 20);
    frames(1);
    e.stoppingDistance = distanceToHero(e);
    e.positionOfPatrol = 0; // keeps the idle test quiet
    e.flags.chill = false;
    Flags before = flags(e);
    frames(1);
    EXPECT_EQ(flags(e), before);
}

// A slug put down on the ground hops from its first physics step, which comes before its start.
TEST_F(SlugFlyLevel, ASlugHopsFromItsFirstPhysicsStep) {
    play(Chapter::Art);
    SmallEnemy& e = spawn("Slugs", 20, kGroundTop + 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(e.gameObject().getComponent<Rigidbody2D>()->velocity().y,
                    static_cast<Slug&>(e).jumpForce);
}

// Fill's slug and flyer leave a dead hero alone and go home, however near she lies; the others
// give up only on distance.
TEST_P(StateMachine, OnlyTheFillMembersLeaveADeadHero) {
    const Kind& k = GetParam();
    play(k.chapter);
    SmallEnemy& e = spawnAt(k, heroX() + 3);
    frames(1);
    ASSERT_TRUE(e.flags.angry);
    LevelHero* h = LevelHero::on(&hero(), k.chapter);
    ASSERT_NE(h, nullptr);
    h->deathFlag() = true;
    e.positionOfPatrol = 0;
    frames(1);
    bool leaves = k.chapter == Chapter::Fill;
    EXPECT_EQ(e.flags.angry, !leaves);
    EXPECT_EQ(e.flags.goBack, leaves);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StateMachine, ::testing::ValuesIn(kKinds), kindName);

} // namespace
} // namespace triada::testing
