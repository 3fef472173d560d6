#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/SmallEnemy.h"
#include "platform/physics/BoxCollider2D.h"

namespace triada::testing {
namespace {

// How each member goes: the delay before removal after a killing projectile, whether it
// explodes, whether its removal counts a kill, and what a projectile hit on it pays while it is
// dying (the Kira and Fill slugs still pay their hit experience; the Art hero earns none from
// hits, and a dying flyer pays nothing).
struct DeathCase {
    Kind kind;
    double removal;
    int blasts;
    int kills;
    int dyingHitGain;
};

const DeathCase kDeaths[] = {
    {kKinds[0], 0.5, 0, 1, 0}, {kKinds[1], 0.5, 0, 1, 1}, {kKinds[2], 0.5, 0, 1, 4},
    {kKinds[3], 1.0, 1, 0, 0}, {kKinds[4], 1.0, 1, 0, 0}, {kKinds[5], 0.5, 0, 0, 0},
};

std::string deathName(const ::testing::TestParamInfo<DeathCase>& info) {
    return info.param.kind.name;
}

class Death : public SlugFlyLevel, public ::testing::WithParamInterface<DeathCase> {};

// Dying pays once: a hit on the dying enemy takes no health and starts no second death, a
// projectile hit credits only the member's dying-hit experience, and the removal counts one kill
// (slugs) or none (flyers).
TEST_P(Death, PaysOnceAndOnlyOnce) {
    const DeathCase& c = GetParam();
    play(c.kind.chapter);
    SmallEnemy& e = spawnAt(c.kind, 20);
    frames(1);
    int killsBefore = kills();
    e.TakeDamage1(static_cast<int>(e.health));
    EXPECT_LE(e.health, 0);
    int counter = firstCounter();
    e.TakeDamage1(50);
    e.TakeDamage(50);
    EXPECT_LE(e.health, 0);
    EXPECT_GT(e.health, -1) << "no health taken after death";
    EXPECT_EQ(firstCounter(), counter + c.dyingHitGain) << "a projectile hit on the dying enemy";
    EXPECT_EQ(count("FlyerBlast"), c.blasts);

    int dueFrame = static_cast<int>(c.removal / 0.02 + 0.5);
    frames(dueFrame - 2);
    EXPECT_EQ(count(c.kind.name), 1) << "still dying";
    frames(3);
    EXPECT_EQ(count(c.kind.name), 0);
    EXPECT_EQ(kills() - killsBefore, c.kills);
    frames(60);
    EXPECT_EQ(kills() - killsBefore, c.kills);
}

// A death zone ends any member 0.5 s later, whatever its health; slugs still count the kill.
TEST_P(Death, DeathZoneRemovesAfterHalfASecond) {
    const DeathCase& c = GetParam();
    play(c.kind.chapter);
    SmallEnemy& e = spawnAt(c.kind, 20);
    frames(1);
    int killsBefore = kills();
    GameObject& zone = engine.world().create("Pit");
    zone.setTag("DeathZone");
    zone.transform().setPosition(e.transform().position());
    zone.addComponent<BoxCollider2D>().setSize(Vec2(3, 3));
    frames(2);
    EXPECT_TRUE(e.death);
    EXPECT_GT(e.health, 0);
    frames(25);
    EXPECT_EQ(count(c.kind.name), 0);
    EXPECT_EQ(kills() - killsBefore, c.kind.flyer ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Death, ::testing::ValuesIn(kDeaths), deathName);

} // namespace
} // namespace triada::testing
