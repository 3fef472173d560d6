#include "EnemyLevel.h"

#include "enemies/Chest.h"
#include "enemies/slugs/SmallEnemy.h"
#include "heroes/fill/FillBall.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <filesystem>
#include <functional>

namespace triada::testing {
namespace {

// Stands in for an enemy kind that has no template on this branch (the slugs and flyers come
// with their own work): registered under the kind's name, it loses health to both hits.
template <int N> class StandIn : public Behaviour {
public:
    int health = 1000;
    void TakeDamage(int d) { health -= d / 2; }
    void TakeDamage1(int d) { health -= d; }
};

template <int N> void standInFor(TypeRegistry& r, const char* kind) {
    if (r.find(kind)) return;
    r.add<StandIn<N>>(kind, [](TypeRegistry::Builder<StandIn<N>>& b) {
        b.field("health", &StandIn<N>::health)
            .method("TakeDamage", &StandIn<N>::TakeDamage)
            .method("TakeDamage1", &StandIn<N>::TakeDamage1);
    });
}

// Who strikes: a hero's projectile or the Art hero's melee and ultimate.
enum class Shot {
    ArtRound,
    ArtMelee,
    ArtUltimate,
    KiraRound,
    FillFire,
    FillIce,
    FillPoison,
    FillEnergy,
    FillReZero
};

struct HitCase {
    const char* what;
    Shot shot;
    const char* target;
    bool hits;
};

// The hit lists of the heroes' shots and melee. The Fill balls' list has no Slugs3 and no
// EnemyFly3: they pass those by, as the list says.
const HitCase kHits[] = {
    {"Art round, Enemy", Shot::ArtRound, "Enemy", true},
    {"Art round, Enemyy", Shot::ArtRound, "Enemyy", true},
    {"Art round, Chest", Shot::ArtRound, "Chest", true},
    {"Art round, Slugs", Shot::ArtRound, "Slugs", true},
    {"Art round, EnemyFly", Shot::ArtRound, "EnemyFly", true},
    {"Art round passes Enemy1", Shot::ArtRound, "Enemy1", false},
    {"Art melee, Enemy", Shot::ArtMelee, "Enemy", true},
    {"Art melee passes Enemyy", Shot::ArtMelee, "Enemyy", false},
    {"Art melee passes Chest", Shot::ArtMelee, "Chest", false},
    {"Art ultimate, Enemy", Shot::ArtUltimate, "Enemy", true},
    {"Kira round, Enemy1", Shot::KiraRound, "Enemy1", true},
    {"Kira round, Enemyy", Shot::KiraRound, "Enemyy", true},
    {"Kira round, Slugs", Shot::KiraRound, "Slugs", true},
    {"Kira round, Slugs1", Shot::KiraRound, "Slugs1", true},
    {"Kira round, EnemyFly1", Shot::KiraRound, "EnemyFly1", true},
    {"Kira round passes Enemy", Shot::KiraRound, "Enemy", false},
    {"Kira round passes Chest", Shot::KiraRound, "Chest", false},
    {"fire ball, Enemy3", Shot::FillFire, "Enemy3", true},
    {"ice ball, Enemy3", Shot::FillIce, "Enemy3", true},
    {"poison ball, Enemy3", Shot::FillPoison, "Enemy3", true},
    {"energy ball, Enemy3", Shot::FillEnergy, "Enemy3", true},
    {"ReZero ball, Enemy3", Shot::FillReZero, "Enemy3", true},
    {"fire ball, Enemyy", Shot::FillFire, "Enemyy", true},
    {"fire ball, Chest", Shot::FillFire, "Chest", true},
    {"fire ball, Slugs", Shot::FillFire, "Slugs", true},
    {"fire ball, EnemyFly", Shot::FillFire, "EnemyFly", true},
    {"fire ball passes Slugs3", Shot::FillFire, "Slugs3", false},
    {"fire ball passes EnemyFly3", Shot::FillFire, "EnemyFly3", false},
    {"ice ball passes Slugs3", Shot::FillIce, "Slugs3", false},
    {"fire ball passes Enemy", Shot::FillFire, "Enemy", false},
};

class Hits : public EnemyLevel, public ::testing::WithParamInterface<HitCase> {
protected:
    static const char* levelOf(Shot s) {
        switch (s) {
        case Shot::ArtRound:
        case Shot::ArtMelee:
        case Shot::ArtUltimate:
            return "Art 1";
        case Shot::KiraRound:
            return "Kira 1";
        default:
            return "Fill 1";
        }
    }

    // The target from its template, or a stand-in where its kind has none on this branch.
    GameObject& target(const std::string& kind, float dx) {
        if (std::filesystem::exists(std::string(TRIADA_TEST_ASSETS) + "/templates/" + kind + ".json"))
            return spawn(kind, dx);
        GameObject& o = engine.world().create(kind + " stand-in");
        o.transform().setPosition(heroAt() + Vec3(dx, 0, 0));
        o.setLayer(9);
        o.addComponent<Rigidbody2D>().setBodyType(BodyType::Static);
        o.addComponent<BoxCollider2D>().setSize(Vec2(0.9f, 1.4f));
        for (const TypeInfo* t : engine.types().all())
            if (t->name == kind) o.attach(t->create());
        return o;
    }

    // Enough health that no strike of the table kills the target before it is read.
    static void toughen(GameObject& o) {
        if (auto* e = o.getComponent<ArtGroundFighter>()) e->health = 1000;
        if (auto* e = o.getComponent<KiraGroundFighter>()) e->health = 1000;
        if (auto* e = o.getComponent<FillGroundFighter>()) e->health = 1000;
        if (auto* e = o.getComponent<PlainArtFighter>()) e->health = 1000;
        if (auto* e = o.getComponent<Chest>()) e->health = 1000;
        // Slugs and flyers: a killed target is removed before its health could be read.
        if (auto* e = o.getComponent<SmallEnemy>()) e->health = 1000;
    }

    static int health(GameObject& o, const std::string& kind) {
        for (const auto& c : o.components())
            if (c->type() && c->type()->name == kind) return c->type()->field("health")->dump(*c).get<int>();
        ADD_FAILURE() << "no " << kind << " on " << o.name();
        return 0;
    }

    void fire(Shot s) {
        GameObject& h = hero();
        switch (s) {
        case Shot::ArtRound:
            h.getComponent<ArtScript>()->Shoot();
            break;
        case Shot::ArtMelee:
            h.getComponent<ArtScript>()->Attack();
            break;
        case Shot::ArtUltimate:
            h.getComponent<ArtScript>()->Ultimate();
            break;
        case Shot::KiraRound:
            h.getComponent<KiraScript>()->Shoot();
            break;
        default: {
            FillScript& f = *h.getComponent<FillScript>();
            f.NumberBull = static_cast<int>(s) - static_cast<int>(Shot::FillFire) + 1;
            // The volley hangs above the hero; bring its throw points down to the targets' height.
            for (int i = 1; i <= 4; ++i)
                obj("Fill")
                    ->transform()
                    .find("FirePoint" + std::to_string(i))
                    ->setLocalPosition(Vec3(0.6f, 0, 0));
            f.Shoot();
        }
        }
    }
};

TEST_P(Hits, EveryStrikeReachesTheKindsItsListNames) {
    const HitCase& c = GetParam();
    static const bool registered = [] {
        TypeRegistry& r = makeTypes();
        standInFor<1>(r, "Slugs");
        standInFor<2>(r, "Slugs1");
        standInFor<3>(r, "Slugs3");
        standInFor<4>(r, "EnemyFly");
        standInFor<5>(r, "EnemyFly1");
        standInFor<6>(r, "EnemyFly3");
        return true;
    }();
    ASSERT_TRUE(registered);
    play(levelOf(c.shot));
    GameObject& t = target(c.target, c.shot == Shot::ArtMelee || c.shot == Shot::ArtUltimate ? 1.6f : 2.5f);
    toughen(t);
    frames(1); // a placed shield is down, and the first random one comes 5 s after the start
    const int before = health(t, c.target);
    fire(c.shot);
    seconds(3.5); // the ReZero volley waits 2 s, the ultimate 1 s
    if (c.hits)
        EXPECT_LT(health(t, c.target), before);
    else
        EXPECT_EQ(health(t, c.target), before);
}

INSTANTIATE_TEST_SUITE_P(Lists, Hits, ::testing::ValuesIn(kHits),
                         [](const ::testing::TestParamInfo<HitCase>& i) {
                             std::string n;
                             for (const char* p = i.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

} // namespace
} // namespace triada::testing
