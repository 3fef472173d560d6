#include "E2eRun.h"

namespace triada::e2e {

namespace {
int fighters(const nlohmann::json& dump, const std::string& kind) {
    int n = 0;
    for (const auto& o : dump["objects"])
        if (o.contains("components") && o["components"].contains(kind)) ++n;
    return n;
}
} // namespace

using EnemiesEndToEnd = E2eRun;

// From a fresh store the hero swings at the first fighter until it falls; a later run, with the
// weapon switch open, shoots one down. Each kill shows in "Врагов" and is stored.
TEST_F(EnemiesEndToEnd, ArtKillsInMeleeAndWithTheShotgun) {
    nlohmann::json melee = play("art", "--scene 'Art 1' --frames 400", "art1_melee.txt");
    EXPECT_EQ(fighters(melee, "Enemy"), 2) << "one of the three fighters is gone";
    EXPECT_EQ(component(melee, "Art", "ArtScript")["ScorE"], 1);
    EXPECT_EQ(storedInt(melee, "ScorE"), 1);
    EXPECT_EQ(component(melee, "ScoRE", "Text")["text"], "1");
    EXPECT_EQ(component(melee, "ScoreCaption", "Text")["text"], "Врагов:");
    EXPECT_GT(component(melee, "LevelBar", "Image")["fillAmount"].get<float>(), 0.0f)
        << "the swings earned experience";

    setStored("art", "Level", "int", "11");
    setStored("art", "score", "int", "20");
    nlohmann::json shot = play("art", "--scene 'Art 1' --frames 300", "art1_shotgun.txt");
    EXPECT_TRUE((*object(shot, "ShotgunPanel"))["active"].get<bool>());
    EXPECT_EQ(fighters(shot, "Enemy"), 2);
    EXPECT_EQ(storedInt(shot, "ScorE"), 2);
    EXPECT_EQ(component(shot, "ScoRE", "Text")["text"], "2");
}

struct ChapterFight {
    const char* label;
    const char* level;
    const char* script;
    int frames;
    int runs; // plays of the level on one store
    const char* hero;
    const char* heroType;
    const char* levelField;
    const char* levelKey;
    const char* firstCounter;
    const char* hub;
    const char* hubLevelText;
};

class HeroLevelUp : public E2eRun, public ::testing::WithParamInterface<ChapterFight> {};

// Kira and Fill earn experience only by hitting enemies: shooting their way into a level (once
// in the first level, twice in a map level) from a fresh store raises the hero to level 2, which
// the chapter's hub shows. Every play keeps what its hits earned, in the hero and in the store.
TEST_P(HeroLevelUp, ShootingEnemiesRaisesTheHeroToLevelTwo) {
    const ChapterFight& c = GetParam();
    const std::string deadField = c.hero == std::string("Kira") ? "death1" : "death";
    nlohmann::json fight;
    int earned = 0;
    for (int run = 1; run <= c.runs; ++run) {
        fight = play("run", std::string("--scene '") + c.level + "' --frames " + std::to_string(c.frames), c.script);
        EXPECT_EQ(fight["scene"], c.level);
        EXPECT_FALSE(component(fight, c.hero, c.heroType)[deadField].get<bool>()) << "play " << run;
        const int stored = storedInt(fight, c.firstCounter, 0);
        EXPECT_GT(stored, earned) << "play " << run << " kept no experience";
        EXPECT_EQ(component(fight, c.hero, c.heroType)[c.firstCounter], stored) << "play " << run;
        earned = stored;
    }
    EXPECT_EQ(component(fight, c.hero, c.heroType)[c.levelField], 2);
    EXPECT_EQ(storedInt(fight, c.levelKey), 2);
    EXPECT_GE(storedInt(fight, "ScorE"), 1);

    nlohmann::json hub = play("run", std::string("--scene '") + c.hub + "' --frames 3");
    EXPECT_EQ(component(hub, c.hubLevelText, "Text")["text"], "2");
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, HeroLevelUp,
    ::testing::Values(ChapterFight{"Kira", "Kira 1", "kira1_fight.txt", 700, 1, "Kira", "KiraScript", "Lev", "Lev",
                                   "sc", "Menu(1)", "LeveLText1"},
                      ChapterFight{"KiraMapLevel", "Kira 3", "kira3_fight.txt", 560, 2, "Kira", "KiraScript", "Lev",
                                   "Lev", "sc", "Menu(1)", "LeveLText1"},
                      ChapterFight{"Fill", "Fill 1", "fill1_fight.txt", 1100, 1, "Fill", "FillScript", "Levelf",
                                   "Levelf", "scf", "Menu(3)", "LeveLText"},
                      ChapterFight{"FillMapLevel", "Fill 3", "fill3_fight.txt", 1100, 2, "Fill", "FillScript",
                                   "Levelf", "Levelf", "scf", "Menu(3)", "LeveLText"}),
    [](const ::testing::TestParamInfo<ChapterFight>& i) { return i.param.label; });

// Left alone beside a fighter, the hero is struck every 2 s until dead: first the continue
// panel, then, its countdown run out, the death panel.
TEST_F(EnemiesEndToEnd, AFighterLeftAloneKillsTheHero) {
    nlohmann::json struck = play("alone", "--scene 'Art 1' --frames 300", "art1_stand.txt");
    const int health = component(struck, "Art", "ArtScript")["health"].get<int>();
    EXPECT_LT(health, 100);
    EXPECT_GT(health, 0);

    nlohmann::json dead = play("alone", "--scene 'Art 1' --frames 1500", "art1_stand.txt");
    EXPECT_EQ(component(dead, "Art", "ArtScript")["health"].get<int>(), 0);
    EXPECT_TRUE(component(dead, "Art", "ArtScript")["death"].get<bool>());
    ASSERT_NE(object(dead, "PanelDeath"), nullptr);
    EXPECT_TRUE((*object(dead, "PanelDeath"))["active"].get<bool>());
}

} // namespace triada::e2e
