/*
 * Checks the level's panels: pause, the continue countdown, the revive earned by an advert, and
 * the buttons that restart or leave the level. `Panell` opens the continue panel and counts
 * `Time1` down; the first play call asks for an interstitial, and a second one after it was shown
 * revives the hero and uses up the flag in `AdsManager`. A countdown that runs out hands over to
 * the death panel and stops game time. Each `useLevel` call loads a new scene and renews `ui` and
 * `ads`, so pointers to scene objects have to be fetched after it.
 */
#include "HudFixture.h"

#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

#include <functional>

namespace triada::testing {
namespace {

TEST_F(HudFixture, PauseStopsGameTimeAndOffPauseResumesIt) {
    ui->Pause();
    EXPECT_TRUE(shown("PanelPause"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    double before = engine.time().time();
    frames(10);
    // Exact equality holds because a time scale of 0 adds nothing at all per frame, so there is no
    // rounding to allow for.
    EXPECT_EQ(engine.time().time(), before) << "no game time passes while paused";
    ui->OffPause();
    EXPECT_FALSE(shown("PanelPause"));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(HudFixture, CountdownTextShowsWholeSecondsHalvesToEven) {
    struct Case {
        float time1;
        const char* text;
    };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. A negative budget
    // keeps its sign. The text is written although its panel is still closed.
    for (Case c : {Case{5, "5"}, Case{2.5f, "2"}, Case{3.5f, "4"}, Case{0.4f, "0"}, Case{-1.5f, "-2"}}) {
        useLevel("ArtScript", 0, c.time1);
        EXPECT_EQ(countText(), c.text) << "Time1 = " << c.time1;
    }
}

TEST_F(HudFixture, ContinueCountdownRunsTheBarAndExpiresIntoTheDeathPanel) {
    ui->Panell();
    EXPECT_TRUE(shown("Panel"));
    EXPECT_TRUE(ui->countdownRunning());
    frames(50); // 1 s
    // At 0.02 s a frame, 50 frames take 1 s off the 5 s budget. The tolerance covers the error of
    // 50 float subtractions.
    EXPECT_NEAR(ui->Time1, 4.0f, 1e-3f);
    EXPECT_EQ(countText(), "4");
    EXPECT_NEAR(barFill(), ui->Time1 / 5.0f, 1e-6f) << "the PlayBar shows Time1 / 5";
    // The remaining 4 s are 200 frames; one more makes sure that a tiny positive remainder left by
    // rounding is used up too.
    frames(201);
    EXPECT_LE(ui->Time1, 0.0f);
    EXPECT_FALSE(ui->countdownRunning());
    EXPECT_FALSE(shown("Panel"));
    EXPECT_TRUE(shown("PanelDeath"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    float spent = ui->Time1;
    // Running out stopped game time. It has to run again here, or `Time1` would stand still merely
    // because the clock does.
    engine.time().setTimeScale(1);
    ui->Panell(); // a later death in the same level: the budget is gone
    frames(20);
    EXPECT_EQ(ui->Time1, spent) << "an empty countdown waits without counting";
}

TEST_F(HudFixture, PlayBarIsLeftAloneWhileHidden) {
    // 0.3 is a marker the countdown would not produce here: with the full budget the fill would be
    // 5 / 5 = 1.
    obj("PlayBar")->getComponent<Image>()->fillAmount = 0.3f;
    frames(5);
    EXPECT_FLOAT_EQ(barFill(), 0.3f) << "no active PlayBar, no fill";
    ui->Panell();
    frames(1);
    EXPECT_NEAR(barFill(), ui->Time1 / 5.0f, 1e-6f);
}

TEST_F(HudFixture, ReviveAfterAnAdvertWithinTheCountdown) {
    ArtScript* art = obj("Hero")->getComponent<ArtScript>();
    // `health2` holds what the last hit took, and reviving adds it back: -10 + 110 = 100, after
    // which it is cleared to 0.
    art->health = -10;
    art->health2 = 110;
    art->death = true;
    ui->Panell();
    frames(25); // 0.5 s of the countdown
    // The 25 frames outlast the 0.1 s load time, so `watchInterstitial` finds the advert ready and
    // spends no further countdown frames before the press. That is why `left` can be compared with
    // `timeUnderAdvert`.
    float left = ui->Time1;

    watchInterstitial([&] { ui->Play(); });
    EXPECT_TRUE(art->death) << "the first press only asks for the advert";
    EXPECT_TRUE(shown("Panel"));
    EXPECT_NEAR(timeUnderAdvert, left, 1e-4f) << "the countdown waits while the advert covers the level";
    EXPECT_TRUE(ads->ShowInterstitial1);

    ui->Play();
    EXPECT_FALSE(art->death);
    EXPECT_EQ(art->health, 100);
    EXPECT_EQ(art->health2, 0);
    EXPECT_FALSE(ads->ShowInterstitial1) << "the revive uses the advert up";
    EXPECT_FALSE(shown("Panel"));
    EXPECT_FALSE(ui->countdownRunning());
    float rest = ui->Time1;
    frames(10);
    EXPECT_EQ(ui->Time1, rest) << "a revived hero keeps the rest of the budget";

    ui->Panell(); // dies again
    frames(1);
    // The second countdown goes on from the rest and not from 5 s; a single frame takes 0.02 s off
    // it.
    EXPECT_NEAR(ui->Time1, rest - 0.02f, 1e-4f);
}

TEST_F(HudFixture, PlayWithoutAShownAdvertRevivesNobody) {
    ArtScript* art = obj("Hero")->getComponent<ArtScript>();
    art->death = true;
    art->health = 0;
    art->health2 = 50;
    ui->Panell();
    // Only one frame has passed since the load, which is 0.02 s of the 0.1 s an advert needs. The
    // 10 frames below then give it time to arrive.
    ui->Play(); // nothing loaded yet: the request is ignored
    EXPECT_FALSE(network->showing());
    frames(10);
    // Starting from the current settings keeps the load time chosen in `SetUp`; only the error
    // rate changes, so that showing fails.
    AdNetworkSettings s = network->settings();
    s.showErrorRate = 1;
    network->configure(s);
    ui->Play(); // the advert fails to play: its error clears the flag
    frames(1);
    ui->Play();
    EXPECT_FALSE(ads->ShowInterstitial1);
    EXPECT_TRUE(art->death);
    EXPECT_EQ(art->health, 0);
    EXPECT_TRUE(ui->countdownRunning());
    EXPECT_TRUE(shown("Panel"));
}

// The three revive operations act on their own hero's fields.
struct ReviveCase {
    const char* name;
    const char* heroType;
    int choice;
    // Called twice per test: once to ask for the advert and once more to revive.
    std::function<void(GameLevelPanels&)> play;
    // The heroes name their fields differently, for instance `health` and `healthk`, so each case
    // brings its own setter and getter and the test body stays the same. `missing` is the health
    // the last hit took.
    std::function<void(GameObject&, bool dead, int health, int missing)> set;
    std::function<std::tuple<bool, int, int>(GameObject&)> get;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ReviveCase& c, std::ostream* os) {
    *os << c.name;
}

class ReviveTest : public HudFixture, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTest, HeroComesBackWithTheHealthItsLastHitTook) {
    const ReviveCase& c = GetParam();
    // Replaces the Art level loaded by `SetUp`, so the hero may be looked up only after this call.
    useLevel(c.heroType, c.choice, 5);
    GameObject& hero = *obj("Hero");
    c.set(hero, true, 5, 30);
    ui->Panell();
    watchInterstitial([&] { c.play(*ui); });
    c.play(*ui);
    // 5 health left plus the 30 taken gives 35, and the taken amount falls to 0 so that it can't
    // be added twice.
    EXPECT_EQ(c.get(hero), std::make_tuple(false, 35, 0));
    EXPECT_FALSE(shown("Panel"));
}

// Each hero type has to go with its own choice number and play method: 0 with `Play`, 2 with
// `Play1`, 3 with `Play3`. The last lambda turns the case name into the test's suffix, so names
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Heroes, ReviveTest,
    ::testing::Values(ReviveCase{"Art", "ArtScript", 0, [](GameLevelPanels& u) { u.Play(); },
                                 [](GameObject& h, bool d, int hp, int m) {
                                     auto* a = h.getComponent<ArtScript>();
                                     a->death = d;
                                     a->health = hp;
                                     a->health2 = m;
                                 },
                                 [](GameObject& h) {
                                     auto* a = h.getComponent<ArtScript>();
                                     return std::make_tuple(a->death, a->health, a->health2);
                                 }},
                      ReviveCase{"Kira", "KiraScript", 2, [](GameLevelPanels& u) { u.Play1(); },
                                 [](GameObject& h, bool d, int hp, int m) {
                                     auto* k = h.getComponent<KiraScript>();
                                     k->death1 = d;
                                     k->healthk = hp;
                                     k->health2k = m;
                                 },
                                 [](GameObject& h) {
                                     auto* k = h.getComponent<KiraScript>();
                                     return std::make_tuple(k->death1, k->healthk, k->health2k);
                                 }},
                      ReviveCase{"Fill", "FillScript", 3, [](GameLevelPanels& u) { u.Play3(); },
                                 [](GameObject& h, bool d, int hp, int m) {
                                     auto* f = h.getComponent<FillScript>();
                                     f->death = d;
                                     f->healthf = hp;
                                     f->health2f = m;
                                 },
                                 [](GameObject& h) {
                                     auto* f = h.getComponent<FillScript>();
                                     return std::make_tuple(f->death, f->healthf, f->health2f);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudFixture, HeroChoiceWithoutAHeroKeepsTheAdvertAndThePanel) {
    // Choice 1 belongs to none of the heroes in the table above. The second press therefore
    // revives nobody, and the watched advert must not be spent on it.
    useLevel("ArtScript", 1, 5);
    ArtScript* art = obj("Hero")->getComponent<ArtScript>();
    art->death = true;
    ui->Panell();
    watchInterstitial([&] { ui->Play(); });
    ui->Play();
    EXPECT_TRUE(art->death);
    EXPECT_TRUE(ads->ShowInterstitial1);
    EXPECT_TRUE(shown("Panel"));
}

TEST_F(HudFixture, RestartReloadsTheLevelByItsBuildIndexAtNormalSpeed) {
    ui->Death();
    ASSERT_EQ(engine.time().timeScale(), 0.0f);
    uint64_t loads = engine.scenes().loadsDone();
    // The next frame replaces the scene, and `ui` with it. The checks after it go through `engine`
    // and look objects up by name.
    ui->RestartLevel();
    frames(1);
    EXPECT_EQ(engine.scenes().loadsDone(), loads + 1);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 5);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("PanelDeath")) << "a fresh level";
}

TEST_F(HudFixture, HubButtonsLeaveForTheirHubAtNormalSpeed) {
    struct Case {
        std::function<void(GameLevelPanels&)> op;
        const char* scene;
    };
    const Case cases[] = {{[](GameLevelPanels& u) { u.Menu(); }, "Menu"},
                          {[](GameLevelPanels& u) { u.Menu1(); }, "Menu(1)"},
                          {[](GameLevelPanels& u) { u.Menu3(); }, "Menu(3)"}};
    for (const Case& c : cases) {
        // Each hub button leaves the level, so every case needs a fresh level and a fresh `ui`.
        // Pausing first sets the time scale to 0, which makes the 1 at the end the button's doing.
        useLevel("ArtScript", 0, 5);
        ui->Pause();
        c.op(*ui);
        frames(1);
        EXPECT_EQ(engine.scenes().activeSceneName(), c.scene);
        EXPECT_EQ(engine.time().timeScale(), 1.0f) << c.scene;
    }
}

} // namespace
} // namespace triada::testing
