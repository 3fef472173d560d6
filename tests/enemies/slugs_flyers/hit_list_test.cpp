#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/SmallEnemy.h"
#include "heroes/art/ArtScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <set>

namespace triada::testing {
namespace {

// Which slugs and flyers each hero projectile hurts, by the projectiles' hit lists. Note the
// Fill balls: they hit the Art-chapter Slugs and EnemyFly and pass through Fill's own Slugs3
// and EnemyFly3, which only the ice and poison entry points (with no caller) would reach.
struct HitCase {
    Chapter chapter;
    const char* projectile;
    std::set<std::string> hit;
};

const HitCase kHits[] = {
    {Chapter::Art, "ArtBullet", {"Slugs", "EnemyFly"}},
    {Chapter::Kira, "KiraBullet", {"Slugs", "Slugs1", "EnemyFly1"}},
    {Chapter::Fill, "BallFire", {"Slugs", "EnemyFly"}},
    {Chapter::Fill, "BallIce", {"Slugs", "EnemyFly"}},
    {Chapter::Fill, "BallPoison", {"Slugs", "EnemyFly"}},
    {Chapter::Fill, "BallEnergy", {"Slugs", "EnemyFly"}},
    {Chapter::Fill, "BallReZero", {"Slugs", "EnemyFly"}},
};

class HitList : public SlugFlyLevel, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitList, EachProjectileHurtsTheKindsItsListNames) {
    const HitCase& c = GetParam();
    play(c.chapter);
    std::vector<SmallEnemy*> targets;
    float x = 20;
    for (const Kind& k : kKinds) {
        targets.push_back(&spawnAt(k, x));
        x += 6;
    }
    frames(1);
    for (SmallEnemy* e : targets)
        loader.templates().get(c.projectile).build(engine, e->transform().position(), Quat(1, 0, 0, 0));
    frames(2);
    // A hit flashes the enemy (the balls' damage comes from the hero's throw, 0 here).
    for (size_t i = 0; i < targets.size(); ++i) {
        std::string kind = kKinds[i].name;
        SCOPED_TRACE(kind);
        bool flashed =
            targets[i]->gameObject().getComponent<SpriteRenderer>()->sharedMaterial().name == "Blink";
        EXPECT_EQ(flashed, c.hit.count(kind) == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Projectiles, HitList, ::testing::ValuesIn(kHits),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.projectile; });

// The heroes' rounds leave at chest height and still find a slug on the ground; the point a Kira
// hit credits survives her frame, which reloads her counters from the store.
TEST_F(SlugFlyLevel, AHerosRoundFindsASlugOnce) {
    for (auto [chapter, kind] : {std::pair{Chapter::Art, "Slugs"}, std::pair{Chapter::Kira, "Slugs1"}}) {
        SCOPED_TRACE(kind);
        play(chapter);
        SmallEnemy& e = spawn(kind, hero().transform().position().x + 2.5f, kGroundTop + 0.6f);
        e.health = 1000;
        e.stoppingDistance = 0; // it stays where it is put
        frames(30);
        float before = e.health;
        int counter = firstCounter();
        if (auto* art = hero().getComponent<ArtScript>()) art->Shoot();
        if (auto* kira = hero().getComponent<KiraScript>()) kira->Shoot();
        frames(15);
        EXPECT_LT(e.health, before);
        if (chapter == Chapter::Kira) {
            EXPECT_EQ(firstCounter() - counter, 1) << "one hit, credited and kept";
        }
    }
}

} // namespace
} // namespace triada::testing
