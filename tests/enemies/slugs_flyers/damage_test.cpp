#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/SmallEnemy.h"
#include "heroes/kira/KiraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace triada::testing {
namespace {

// What each member's melee and projectile entry points take, play and pay. The melee hit is
// TakeDamage(11) with the Art attack upgrade at 3 (+21 where the member adds it), halved.
struct EntryCase {
    Kind kind;
    float meleeLoss;
    bool meleeSound;
    bool projectileSound;
    int projectileGain; // added to the hero's first counter by TakeDamage1
};

const EntryCase kEntries[] = {
    {kKinds[0], 16, true, true, 0},  {kKinds[1], 5, false, true, 1}, {kKinds[2], 5, false, true, 4},
    {kKinds[3], 16, true, false, 0}, {kKinds[4], 5, true, true, 1},  {kKinds[5], 5, false, true, 4},
};

std::string entryName(const ::testing::TestParamInfo<EntryCase>& info) {
    return info.param.kind.name;
}

class EntryPoints : public SlugFlyLevel, public ::testing::WithParamInterface<EntryCase> {
protected:
    SmallEnemy& placed() {
        prefs.setInt("SkillAttack", 3); // the upgrade holder stores its level every frame
        play(GetParam().kind.chapter);
        SmallEnemy& e = spawnAt(GetParam().kind, 20);
        frames(1);
        return e;
    }
    static bool played(SmallEnemy& e) { return e.Damagee->isPlaying(); }
};

TEST_P(EntryPoints, MeleeHitsTakeHalfWithTheirBonusAndPayNothing) {
    const EntryCase& c = GetParam();
    SmallEnemy& e = placed();
    float health = e.health;
    int counter = firstCounter();
    e.TakeDamage(11);
    EXPECT_FLOAT_EQ(health - e.health, c.meleeLoss);
    EXPECT_EQ(played(e), c.meleeSound);
    EXPECT_EQ(firstCounter(), counter);
}

TEST_P(EntryPoints, ProjectileHitsTakeAllAndCreditTheHero) {
    const EntryCase& c = GetParam();
    SmallEnemy& e = placed();
    float health = e.health;
    int counter = firstCounter();
    e.TakeDamage1(10);
    EXPECT_FLOAT_EQ(health - e.health, 10);
    EXPECT_EQ(played(e), c.projectileSound);
    EXPECT_EQ(firstCounter() - counter, c.projectileGain);
}

TEST_P(EntryPoints, EveryHitFlashes) {
    SmallEnemy& e = placed();
    auto* sprite = e.gameObject().getComponent<SpriteRenderer>();
    e.TakeDamage1(1);
    EXPECT_EQ(sprite->sharedMaterial().name, "Blink");
    frames(10); // 0.2 s
    EXPECT_EQ(sprite->sharedMaterial().name, "Default");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntryPoints, ::testing::ValuesIn(kEntries), entryName);

// Kira's flyer walks her chain only to hero level 8; her slug walks all of it.
TEST_F(SlugFlyLevel, KirasFlyerStopsCreditingAtLevelNine) {
    for (auto [kind, gain] : {std::pair{"Slugs1", 1}, std::pair{"EnemyFly1", 0}}) {
        SCOPED_TRACE(kind);
        prefs.deleteAll();
        prefs.setInt("sc", 20); // the first level is done, so the chain keeps the stored level
        play(Chapter::Kira, 9);
        SmallEnemy& e = spawn(kind, 20, 0);
        frames(1);
        KiraScript& kira = *hero().getComponent<KiraScript>();
        int before = kira.counters[8]; // "StSc7", the level-9 counter
        e.TakeDamage1(1);
        EXPECT_EQ(kira.counters[8] - before, gain);
        EXPECT_EQ(kira.Lev, 9);
    }
}

} // namespace
} // namespace triada::testing
