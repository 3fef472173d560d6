#include "EnemyLevel.h"

#include "arena/ArtArenaFoe.h"
#include "arena/KiraArenaFoe.h"
#include "enemies/roles/FatherFrost.h"
#include "heroes/art/DamageEntry.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/SpriteRenderer.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

namespace triada::testing {
namespace {

constexpr double kFrame = 0.02;
constexpr double kFirstDraw = 5.0;  // seconds after the start
constexpr double kDrawPeriod = 3.0; // between draws
constexpr double kRaised = 2.0;     // how long a raised shield stays up

class ShieldTest : public EnemyLevel {
public:
    using EnemyLevel::play;
    using EnemyLevel::spawn;

    // A field of the behaviour registered as `kind` on `body`, as the state dump writes it.
    Json field(GameObject& body, const std::string& kind, const std::string& name) {
        for (auto& c : body.components()) {
            const TypeInfo* t = engine.types().find(std::type_index(typeid(*c)));
            if (t && t->name == kind && t->field(name)) return t->field(name)->dump(*c);
        }
        return nullptr;
    }
    // An arena played alone, its enemy kept from noticing the hero.
    template <class Foe> GameObject& arenaFoe(const char* arena, int orValue, int other) {
        prefs.setInt("Or", orValue);
        loadScene(arena);
        GameObject& body = *obj("Enemy");
        auto& foe = *body.getComponent<Foe>();
        foe.stoppingDistance = 0;
        foe.Other = other;
        return body;
    }
    // Father Frost's gun in its scene, by the scene's placement but for `Other`.
    GameObject& gun(int other) {
        loadScene("NewYear");
        GameObject& body = *obj("Посох");
        body.getComponent<FatherFrost>()->Other = other;
        return body;
    }
};

struct ShieldCase {
    const char* what;
    std::function<GameObject&(ShieldTest&)> place; // the foe, before its start
    const char* kind;
    bool raises;      // whether its random draws ever raise the shield
    bool stopsMelee;  // TakeDamage while raised
    bool stopsShots;  // TakeDamage1 while raised
};

void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.what; }

GameObject& ground(ShieldTest& t, const char* level, const char* kind) {
    t.play(level);
    return t.spawn(kind, 30); // far from the hero: it idles at its point
}

// A hit while the shield is up or down: whether it landed, by the flash every foe shows and, for
// a foe with health, by the health it lost.
struct HitResult {
    bool flashed;
    bool lostHealth;
};

class ShieldTiming : public ShieldTest, public ::testing::WithParamInterface<ShieldCase> {
protected:
    HitResult hit(GameObject& body, const char* operation) {
        const Json before = field(body, GetParam().kind, "health");
        EXPECT_TRUE(DamageEntry::call(body, GetParam().kind, operation, 4));
        const bool flashed = body.getComponent<SpriteRenderer>()->sharedMaterial().name == "Blink";
        const Json after = field(body, GetParam().kind, "health");
        frames(10); // the flash is over before the next hit
        return {flashed, before.is_number() && after.get<double>() < before.get<double>()};
    }
    bool shielded(GameObject& body) { return field(body, GetParam().kind, "shield").get<bool>(); }
    // Runs frames until the shield stands as `up` (at most `limit` seconds); returns the seconds run.
    double until(GameObject& body, bool up, double limit) {
        int n = 0;
        while (shielded(body) != up && n * kFrame < limit) {
            frames(1);
            ++n;
        }
        return n * kFrame;
    }
    void expectHit(const HitResult& r, bool stopped, const char* what) {
        const bool health = field(*body_, GetParam().kind, "health").is_number();
        EXPECT_EQ(r.flashed, !stopped) << what;
        if (health) {
            EXPECT_EQ(r.lostHealth, !stopped) << what;
        }
    }
    GameObject* body_ = nullptr;
};

// From 5 s after its start a foe draws every 3 s; a lucky draw raises the shield for 2 s. While it
// is up it stops the hits its kind's shield stops; once down, every hit lands.
TEST_P(ShieldTiming, RisesOnTheDrawsForTwoSecondsAndStopsItsHits) {
    const ShieldCase& c = GetParam();
    body_ = &c.place(*this);
    GameObject& body = *body_;
    frames(1); // its start
    ASSERT_FALSE(shielded(body)) << "placed down";
    std::vector<double> rises, drops;
    bool was = shielded(body);
    for (int n = 1; n * kFrame <= 40.0; ++n) {
        frames(1);
        bool up = shielded(body);
        if (up != was) (up ? rises : drops).push_back(n * kFrame);
        was = up;
    }
    if (!c.raises) {
        EXPECT_TRUE(rises.empty()) << "first rise at " << rises.front() << " s";
        return;
    }
    ASSERT_FALSE(rises.empty()) << "twelve draws, no shield";
    for (size_t i = 0; i < rises.size(); ++i) {
        double sinceFirst = rises[i] - kFirstDraw;
        EXPECT_GE(sinceFirst, -kFrame) << "rise " << i;
        double offBeat = sinceFirst - kDrawPeriod * std::round(sinceFirst / kDrawPeriod);
        EXPECT_LE(std::abs(offBeat), kFrame * 1.01) << "rise " << i << " at " << rises[i] << " s, between draws";
        if (i < drops.size()) {
            EXPECT_NEAR(drops[i] - rises[i], kRaised, kFrame * 1.01) << "rise " << i;
        }
    }

    // The next rise: one melee hit and one shot while up, the same once it is down again.
    if (shielded(body)) until(body, false, 3);
    ASSERT_LT(until(body, true, 60), 60) << "no further rise";
    expectHit(hit(body, "TakeDamage"), c.stopsMelee, "melee while up");
    expectHit(hit(body, "TakeDamage1"), c.stopsShots, "shot while up");
    EXPECT_TRUE(shielded(body)) << "still up after 0.4 s";
    EXPECT_NEAR(until(body, false, 3), kRaised - 0.4, kFrame * 1.01);
    expectHit(hit(body, "TakeDamage"), false, "melee once down");
    expectHit(hit(body, "TakeDamage1"), false, "shot once down");
}

const ShieldCase kCases[] = {
    {"Enemy", [](ShieldTest& t) -> GameObject& { return ground(t, "Art 1", "Enemy"); }, "Enemy", true, true, true},
    {"Enemy marked Other",
     [](ShieldTest& t) -> GameObject& {
         GameObject& b = ground(t, "Art 1", "Enemy");
         b.getComponent<ArtGroundFighter>()->Other = 1;
         return b;
     },
     "Enemy", false, false, false},
    {"Enemy1", [](ShieldTest& t) -> GameObject& { return ground(t, "Kira 1", "Enemy1"); }, "Enemy1", true, true,
     true},
    {"Enemy3", [](ShieldTest& t) -> GameObject& { return ground(t, "Fill 1", "Enemy3"); }, "Enemy3", true, true,
     true},
    {"Enemyy", [](ShieldTest& t) -> GameObject& { return ground(t, "Art 1", "Enemyy"); }, "Enemyy", true, true,
     true},
    {"FatherFrost", [](ShieldTest& t) -> GameObject& { return t.gun(0); }, "FatherFrost", true, false, false},
    {"FatherFrost marked Other", [](ShieldTest& t) -> GameObject& { return t.gun(1); }, "FatherFrost", false, false,
     false},
    {"Enem1", [](ShieldTest& t) -> GameObject& { return t.arenaFoe<ArtArenaFoe>("Arcades", 0, 0); }, "Enem1", true,
     true, true},
    {"Enem1 one-strike",
     [](ShieldTest& t) -> GameObject& { return t.arenaFoe<ArtArenaFoe>("Arcades", 0, 1); }, "Enem1", true, false,
     true},
    {"Enem2", [](ShieldTest& t) -> GameObject& { return t.arenaFoe<KiraArenaFoe>("Arcades 1", 1, 0); }, "Enem2",
     true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Foes, ShieldTiming, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShieldCase>& i) {
                             std::string n = i.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

} // namespace
} // namespace triada::testing
