#include "support/GameFixture.h"

#include "platform/core/TypeInfo.h"
#include "shared/LevelHero.h"

#include <array>
#include <string>

namespace triada::testing {
namespace {

// Each hero keeps its own field names; the interface must read and write exactly those.
struct HeroRow {
    const char* type;
    Chapter chapter;
    bool networked;
    const char* level;
    const char* death;
    const char* kills;
    std::array<const char*, 4> health; // value, capacity, int capacity, shortfall
};

// clang-format off
const HeroRow kHeroes[] = {
    {"ArtScript", Chapter::Art, false, "Level", "death", "ScorE", {"health", "startHealth", "startHealth1", "health2"}},
    {"KiraScript", Chapter::Kira, false, "Lev", "death1", "ScorE", {"healthk", "startHealthk", "startHealth1k", "health2k"}},
    {"FillScript", Chapter::Fill, false, "Levelf", "death", "ScorE", {"healthf", "startHealthf", "startHealth1f", "health2f"}},
    {"ArtScr1", Chapter::Art, true, "Level", "death", "ScorEE", {"health", "startHealth", "startHealth1", "health2"}},
    {"KiraScr1", Chapter::Kira, true, "Lev", "death", "ScorE", {"healthk", "startHealthk", "startHealth1k", "health2k"}},
};
// clang-format on

class HeroInterface : public GameFixture, public ::testing::WithParamInterface<HeroRow> {
protected:
    // One object carrying the hero alone, its fields set as a scene would; no frame runs, so
    // nothing the hero does on start changes them.
    Component& load(const HeroRow& r) {
        std::string h = r.health[0], cap = r.health[1], cap1 = r.health[2], spent = r.health[3];
        loadJson(std::string(R"({"objects": [{"name": "H", "tag": "Player", "components": [{"type": ")") +
                 r.type + R"(", ")" + r.level + R"(": 7, ")" + r.death + R"(": true, ")" + r.kills +
                 R"(": 5, ")" + h + R"(": 40, ")" + cap + R"(": 100.0, ")" + cap1 + R"(": 100, ")" + spent +
                 R"(": 60}]}]})");
        for (Component* c : obj("H")->getComponents<Component>())
            if (std::string(c->typeName()) == r.type) return *c;
        throw std::runtime_error(std::string("no ") + r.type);
    }
    Json field(const Component& c, const char* name) { return c.type()->field(name)->dump(c); }
};

TEST_P(HeroInterface, ReadsAndWritesTheHerosOwnFields) {
    const HeroRow& r = GetParam();
    Component& c = load(r);
    Hero* hero = Hero::on(obj("H"), r.chapter, r.networked);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(static_cast<Component*>(hero), &c);
    // Another chapter's or the other kind's hero is not this one.
    EXPECT_EQ(Hero::on(obj("H"), r.chapter == Chapter::Art ? Chapter::Kira : Chapter::Art, r.networked),
              nullptr);
    EXPECT_EQ(Hero::on(obj("H"), r.chapter, !r.networked), nullptr);
    EXPECT_EQ(hero->networked(), r.networked);

    EXPECT_EQ(hero->level(), 7);
    EXPECT_TRUE(hero->dead());
    EXPECT_EQ(hero->kills(), 5);
    HeroStat health = hero->healthStat();
    EXPECT_EQ(health.value, 40);
    EXPECT_EQ(health.capacity, 100.0f);
    EXPECT_EQ(health.capacity1, 100);
    EXPECT_EQ(health.spent, 60);

    hero->level() = 9;
    hero->deathFlag() = false;
    hero->kills() += 1;
    health.value = 33;
    health.spent = 2;
    EXPECT_EQ(field(c, r.level), 9);
    EXPECT_EQ(field(c, r.death), false);
    EXPECT_EQ(field(c, r.kills), 6);
    EXPECT_EQ(field(c, r.health[0]), 33);
    EXPECT_EQ(field(c, r.health[3]), 2);
}

// An advert's revival, as the continue panel asks it of a level hero (the arena's respawn).
class LevelHeroRevival : public HeroInterface {};

TEST_P(LevelHeroRevival, AliveAgainWithTheHealthItsLastHitTook) {
    const HeroRow& r = GetParam();
    Component& c = load(r);
    LevelHero* hero = LevelHero::on(obj("H"), r.chapter);
    ASSERT_NE(hero, nullptr);
    hero->revive();
    EXPECT_EQ(field(c, r.death), false);
    EXPECT_EQ(field(c, r.health[0]), 100);
    EXPECT_EQ(field(c, r.health[3]), 0);
}

std::string typeOf(const ::testing::TestParamInfo<HeroRow>& info) {
    return info.param.type;
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, HeroInterface, ::testing::ValuesIn(kHeroes), typeOf);
// The first three rows are the level heroes.
INSTANTIATE_TEST_SUITE_P(LevelHeroes, LevelHeroRevival, ::testing::ValuesIn(kHeroes, kHeroes + 3), typeOf);

// The stats part the twins share keeps each field's own kind of number, as the scenes and the
// state dump have it: the level Art's shield reserve is a float, the arena Art's an int.
TEST(HeroStatsParts, EachTwinKeepsItsFieldsKindsOfNumber) {
    struct Case {
        const char* type;
        const char* field;
        const char* kind;
    } cases[] = {
        {"ArtScript", "shield1", "float"},      {"ArtScr1", "shield1", "int"},
        {"ArtScript", "startShield1", "float"}, {"ArtScr1", "startShield1", "int"},
        {"ArtScript", "shield2", "float"},      {"ArtScr1", "shield2", "int"},
        {"ArtScript", "startShield", "float"},  {"ArtScr1", "startShield", "float"},
        {"ArtScript", "health", "int"},         {"ArtScr1", "startHealth", "float"},
        {"KiraScript", "energy1", "int"},       {"KiraScr1", "startEnergy", "float"},
        {"KiraScript", "health2k", "int"},      {"KiraScr1", "startHealthk", "float"},
    };
    TypeRegistry& types = HeadlessGame::types();
    for (const Case& c : cases) {
        const TypeInfo* t = types.find(c.type);
        ASSERT_NE(t, nullptr) << c.type;
        const FieldInfo* f = t->field(c.field);
        ASSERT_NE(f, nullptr) << c.type << "." << c.field;
        EXPECT_EQ(f->kind, c.kind) << c.type << "." << c.field;
    }
}

} // namespace
} // namespace triada::testing
