#include "support/GameFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

#include <typeindex>

namespace triada::testing {
namespace {

// A chapter level, one of its enemy kinds, and what a projectile hit on it pays the hero.
struct CreditCase {
    const char* scene;
    const char* enemy;
    const char* heroType;
    const char* counter; // the hero's level-1 counter, a field and a key of the same name
    int gain;
};

// Scene-file levels and map levels of both chapters, and the fighters and slugs in them.
const CreditCase kCases[] = {
    {"Kira 1", "Enemy1", "KiraScript", "sc", 1},   {"Kira 1", "Slugs1", "KiraScript", "sc", 1},
    {"Kira 3", "Enemy1", "KiraScript", "sc", 1},   {"Kira 3", "Slugs1", "KiraScript", "sc", 1},
    {"Fill 1", "Enemy3", "FillScript", "scf", 4},  {"Fill 1", "Slugs3", "FillScript", "scf", 4},
    {"Fill 3", "Enemy3", "FillScript", "scf", 4},  {"Fill 3", "Slugs3", "FillScript", "scf", 4},
};

class HitCredit : public GameFixture, public ::testing::WithParamInterface<CreditCase> {
protected:
    struct Found {
        Component* component = nullptr;
        const TypeInfo* info = nullptr;
    };

    Found first(const char* type) {
        const TypeInfo* info = HeadlessGame::types().find(type);
        if (!info) return {};
        for (const auto& o : engine.world().objects())
            for (const auto& c : o->components())
                if (std::type_index(typeid(*c)) == info->cppType) return {c.get(), info};
        return {};
    }

    int heroCounter(const Found& hero) { return hero.info->field(GetParam().counter)->dump(*hero.component).get<int>(); }

    void hit(const Found& enemy, int damage) { enemy.info->method("TakeDamage1")->call(*enemy.component, damage); }
};

void PrintTo(const CreditCase& c, std::ostream* os) {
    *os << c.scene << " / " << c.enemy;
}

// A hit lands between the hero's frames (as one from the physics step does, before the hero
// reloads its counters from the store): the experience stays in the hero and in the store.
TEST_P(HitCredit, AProjectileHitKeepsItsExperienceInTheHeroAndTheStore) {
    const CreditCase& c = GetParam();
    loadScene(c.scene);
    frames(5);
    Found hero = first(c.heroType);
    Found enemy = first(c.enemy);
    ASSERT_TRUE(hero.component && enemy.component) << c.scene << " has no " << c.heroType << " or " << c.enemy;
    const int before = heroCounter(hero);

    hit(enemy, 1);
    frames(3);
    EXPECT_EQ(heroCounter(hero), before + c.gain);
    EXPECT_EQ(prefs.getInt(c.counter, -1), before + c.gain);

    hit(enemy, 1);
    hit(enemy, 1);
    frames(1);
    EXPECT_EQ(heroCounter(hero), before + 3 * c.gain) << "two hits in one step each count";
    EXPECT_EQ(prefs.getInt(c.counter, -1), before + 3 * c.gain);
}

INSTANTIATE_TEST_SUITE_P(Chapters, HitCredit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CreditCase>& i) {
                             std::string s = std::string(i.param.scene) + "_" + i.param.enemy;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

} // namespace
} // namespace triada::testing
