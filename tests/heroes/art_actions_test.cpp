/*
 * Plays the Art hero through its actions in the small level: running, jumping, melee, shooting,
 * the wave, the shop adverts and levelling up. Tests set preferences and fields, run the first
 * frame with begin(), press a button or call the action, and then count frames to check cooldowns.
 * A frame is 0.02 s, so 50 frames make a second, and limits are probed a few frames to either
 * side. counters[0] holds the experience gained in the tests that start without saved progress.
 */
#include "ArtLevel.h"

#include "FakeEnemy.h"
#include "ads/AdsManager.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada::testing {
namespace {

class ArtActions : public ArtLevel {
protected:
    void SetUp() override {
        FakeEnemy::registerAs(makeTypes(), "Enemy");
        ArtLevel::SetUp();
    }
    // The first frame starts the hero. Saved values such as "Level" must be set before it to be
    // picked up; fields set after it override what the start left.
    void begin() { frames(1); }
    Vec2 velocity() { return obj("Art")->getComponent<Rigidbody2D>()->velocity(); }
    // An enemy of the melee layer in front of the hero.
    FakeEnemy& enemyAt(float x, const char* name = "Foe") {
        GameObject& o = engine.world().create(name);
        // Layer 9 is the bit in the hero's isEnemy mask (1 << 9 = 512); on another layer the melee
        // would pass the enemy by.
        o.setLayer(9);
        o.transform().setPosition(Vec3(x, 0, 0));
        o.addComponent<CircleCollider2D>();
        return o.addComponent<FakeEnemy>();
    }
};

TEST_F(ArtActions, RunsUnderTheStickAndTurnsToFaceTheRun) {
    begin();
    EXPECT_TRUE(art().facesRight());
    engine.input().overrideAxis("Horizontal", -1);
    frames(2);
    EXPECT_FALSE(art().facesRight());
    EXPECT_NEAR(obj("Art")->transform().eulerAngles().y, 180.0f, 0.01f);
    // Speed 5 times the axis value: -1 gives -5, and 0.5 further down gives 2.5.
    EXPECT_FLOAT_EQ(velocity().x, -5.0f);
    EXPECT_TRUE(animator().getBool("isRunning"));
    engine.input().overrideAxis("Horizontal", 0);
    frames(1);
    EXPECT_FALSE(art().facesRight()); // standing still keeps the facing
    EXPECT_FLOAT_EQ(velocity().x, 0.0f);
    EXPECT_FALSE(animator().getBool("isRunning"));
    EXPECT_TRUE(animator().getBool("Idle"));
    engine.input().overrideAxis("Horizontal", 0.5f);
    frames(1);
    EXPECT_TRUE(art().facesRight());
    EXPECT_FLOAT_EQ(velocity().x, 2.5f);
}

TEST_F(ArtActions, ShotgunModeDrivesItsOwnRunAndJumpBools) {
    begin();
    // The two flags are separate fields, so both are written to leave exactly one mode on.
    mode().Repl = false;
    mode().Repl1 = true;
    engine.input().overrideAxis("Horizontal", 1);
    frames(1);
    EXPECT_TRUE(animator().getBool("Run2"));
    EXPECT_FALSE(animator().getBool("isRunning"));
    EXPECT_TRUE(active("ShotgunPanel"));
    EXPECT_FALSE(active("BtnAttack"));
    lift(3);
    frames(1);
    EXPECT_TRUE(animator().getBool("Jump2"));
    EXPECT_FALSE(animator().getBool("Idle2"));
}

TEST_F(ArtActions, GroundedJumpAndTheJumpSoundOnlyOnTheGround) {
    begin();
    ASSERT_TRUE(art().isGrounded);
    art().Jump1();
    EXPECT_EQ(velocity(), Vec2(0, 10));
    EXPECT_TRUE(art().Jump->isPlaying());

    // The first jump's sound would otherwise still be playing and hide whether the jump in the air
    // started it again.
    art().Jump->stop();
    lift(3);
    frames(1);
    EXPECT_FALSE(art().isGrounded);
    // Compared with the speed from just before, not with zero: without gravity nothing takes away
    // the upward speed of the first jump.
    Vec2 before = velocity();
    art().Jump1();
    art().j();
    EXPECT_EQ(velocity(), before);
    EXPECT_FALSE(art().Jump->isPlaying());
}

TEST_F(ArtActions, JetBootsTakeSevenFuelEvenBelowSevenAndGiveItBackAfterFifteenSeconds) {
    art().JB = 3;
    begin();
    lift(3);
    frames(1);
    art().jB();
    // The full seven is taken whatever is left: 3 - 7 = -4. The next call finds nothing to spend
    // and changes nothing, and the later refill adds the same seven: -4 + 7 = 3.
    EXPECT_EQ(art().JB, -4);
    EXPECT_EQ(velocity().y, 10.0f);
    EXPECT_TRUE(animator().getBool("JUMP"));
    art().jB(); // no fuel left
    EXPECT_EQ(art().JB, -4);
    frames(16);
    EXPECT_FALSE(animator().getBool("JUMP"));
    // With the 16 frames above this makes 751 frames, or 15.02 s, just past the refill time.
    frames(735); // 15 s after the jump
    EXPECT_EQ(art().JB, 3);
}

TEST_F(ArtActions, AJetRefillDoesNothingWhenTheBootsAreFull) {
    begin();
    art().jB();
    EXPECT_EQ(art().JB, 7);
    // Filled by hand while the refill is still pending. After 760 frames (15.2 s) it has come due,
    // and adding seven would show as 21.
    art().JB = 14;
    frames(760);
    EXPECT_EQ(art().JB, 14);
}

TEST_F(ArtActions, JetBootsWithoutAWeaponModeJumpButTakeNoFuel) {
    begin();
    mode().Repl = false;
    mode().Repl1 = false;
    art().jB();
    EXPECT_EQ(art().JB, 14);
    EXPECT_EQ(velocity().y, 10.0f);
}

TEST_F(ArtActions, JetBootsBarShowsFromLevelTwentyOne) {
    for (auto [level, shown] : {std::pair{20, false}, std::pair{21, true}}) {
        SCOPED_TRACE(level);
        // Each pass needs a clean start: the store is emptied so that nothing saved by the
        // previous level carries over, the scene is reloaded, and "Level" is set before the first
        // frame reads it.
        prefs.deleteAll();
        ArtLevel::SetUp();
        prefs.setInt("Level", level);
        art().JB = 7;
        frames(1);
        // 7 of 14 gives a fill of 0.5. Below level 21 the bar is left at its full 1.0.
        EXPECT_FLOAT_EQ(fill("JetBootsBar"), shown ? 0.5f : 1.0f);
        EXPECT_EQ(active("JB2"), shown);
    }
}

TEST_F(ArtActions, AHeldAttackSwingsOncePerSecondAndEachEnemyHitEarnsThree) {
    // AttackPos is at x = 0.8 and attackRange is 1, so the swing reaches x = 1.8 and covers both
    // enemies. Two hits at three each give 6, and the second swing makes it 12.
    FakeEnemy& first = enemyAt(0.8f, "First");
    FakeEnemy& second = enemyAt(1.2f, "Second");
    begin();
    hold("BtnAttack", true);
    frames(1);
    EXPECT_EQ(first.melee, std::vector<int>{30});
    EXPECT_EQ(second.melee, std::vector<int>{30});
    EXPECT_EQ(art().counters[0], 6);
    // Frame 50 is 1.00 s and still shows one swing; the second comes within the next two frames.
    frames(49);
    EXPECT_EQ(first.melee.size(), 1u);
    frames(2);
    EXPECT_EQ(first.melee.size(), 2u);
    EXPECT_EQ(art().counters[0], 12);
}

TEST_F(ArtActions, TheUltimateHitsFourfoldWithoutExperienceAndBlocksTheSwingForEightSeconds) {
    FakeEnemy& foe = enemyAt(0.8f);
    begin();
    art().Ultimate();
    EXPECT_TRUE(animator().getBool("Ultimate"));
    hold("BtnAttack", true);
    // Over a second with the button held, yet the only hit is the ultimate's 120, four times the
    // usual 30. An ordinary swing would have added a second entry and some experience.
    frames(51);
    EXPECT_EQ(foe.melee, std::vector<int>{120});
    EXPECT_EQ(art().counters[0], 0);
    frames(345); // 7.9 s
    EXPECT_EQ(foe.melee.size(), 1u);
    frames(10);
    EXPECT_EQ(foe.melee.size(), 2u);
}

TEST_F(ArtActions, TheUltimateButtonShowsInCloseCombatAtAttackUpgradeTen) {
    // The scene has this button active, so it is hidden first; otherwise the last check could pass
    // without the hero ever showing it.
    obj("BtnUltimate")->setActive(false);
    prefs.setInt("SkillAttack", 9);
    begin();
    EXPECT_FALSE(active("BtnUltimate"));
    upgrades().SkillAttack = 10;
    frames(1);
    EXPECT_TRUE(active("BtnUltimate"));
}

TEST_F(ArtActions, AHeldFireButtonShootsEveryOneAndAHalfSecondsAndEachShotEarnsFour) {
    // The scene gives the hero no bullet, so a test that fires has to supply the template first.
    art().bullet = roundTemplate();
    begin();
    hold("GunBtn", true);
    frames(1);
    EXPECT_EQ(art().bullet11, 6);
    EXPECT_EQ(art().Bullet2, 1);
    EXPECT_EQ(art().counters[0], 4);
    EXPECT_FALSE(art().gun);
    std::vector<ArtShotgunRound*> rounds;
    for (auto& o : engine.world().objects())
        if (o->activeSelf() && o->getComponent<ArtShotgunRound>())
            rounds.push_back(o->getComponent<ArtShotgunRound>());
    ASSERT_EQ(rounds.size(), 1u);
    // The template's builder sets none of these references, so the hero must have filled them in
    // when it fired.
    EXPECT_EQ(rounds[0]->art.tryGet(), &art());
    EXPECT_EQ(rounds[0]->DiamondShop.tryGet(), art().diamondShop());
    EXPECT_EQ(rounds[0]->Amplification.tryGet(), &upgrades());
    // 75 frames are 1.50 s, still within the pause; by frame 77 (1.54 s) the second round is gone
    // and the experience is 4 + 4 = 8.
    frames(74);
    EXPECT_EQ(art().bullet11, 6);
    frames(2);
    EXPECT_EQ(art().bullet11, 5);
    EXPECT_EQ(art().counters[0], 8);
}

TEST_F(ArtActions, AnEmptyGunClicksOnEveryHeldFrame) {
    art().bullet = roundTemplate();
    begin();
    art().bullet11 = 0;
    hold("GunBtn", true);
    for (int i = 0; i < 3; ++i) {
        // Stopped before each frame, so a playing source proves a new click in that very frame and
        // not the tail of the last one.
        art().Shot2->stop();
        frames(1);
        EXPECT_TRUE(art().Shot2->isPlaying()) << i;
    }
    EXPECT_EQ(art().counters[0], 0);
}

TEST_F(ArtActions, TheWaveFiresOnceEveryFifteenSeconds) {
    begin();
    art().wave();
    EXPECT_TRUE(active("Wave1"));
    EXPECT_FALSE(art().waveReady());
    // The wave object is gone after 0.3 s while the cooldown still runs, so the second call is
    // ignored. The 740 frames below bring the total to 15.1 s.
    frames(15);
    EXPECT_FALSE(active("Wave1"));
    art().wave();
    EXPECT_FALSE(active("Wave1"));
    frames(740);
    EXPECT_TRUE(art().waveReady());
}

TEST_F(ArtActions, TheShopAdvertUnlocksTheWaveButtonOnlyOnceTheAdvertReported) {
    begin();
    art().ButtonShop();
    EXPECT_TRUE(active("PanelShop"));
    // No advert has been reported yet, so the press unlocks nothing. Once ShowInterstitial1 is
    // set, the same press succeeds and clears the flag, which is why the bullet purchase below has
    // to set it again.
    art().ButtonWave();
    EXPECT_FALSE(art().waveUnlocked());
    obj("Ads")->getComponent<AdsManager>()->ShowInterstitial1 = true;
    art().ButtonWave();
    EXPECT_TRUE(art().waveUnlocked());
    EXPECT_FALSE(obj("Ads")->getComponent<AdsManager>()->ShowInterstitial1);
    EXPECT_FALSE(active("Btnshop"));
    EXPECT_TRUE(active("a"));
    frames(1);
    EXPECT_TRUE(active("BtnWave"));
    art().wave();
    frames(1);
    EXPECT_FALSE(active("BtnWave"));

    obj("Ads")->getComponent<AdsManager>()->ShowInterstitial1 = true;
    art().ButtonBullet();
    EXPECT_EQ(art().timer1Bullet, 1);
    EXPECT_TRUE(active("b"));
    frames(1);
    EXPECT_EQ(prefs.getInt("timer1Bullet", 0), 1);
    art().ButtonExitShop();
    EXPECT_FALSE(active("PanelShop"));
}

TEST_F(ArtActions, ExperienceFromAShotCarriesIntoTheNextLevelAndStartsTheCelebration) {
    art().bullet = roundTemplate();
    // The level starts two points of experience short of 60: the shot's four take counters[1] from
    // 58 to 62, and the whole four, not just a surplus, also go to counters[2], which the bar
    // shows as 4 of 90.
    prefs.setInt("Level", 2);
    prefs.setInt("score", 20);
    prefs.setInt("StartScore", 58);
    begin();
    hold("GunBtn", true);
    frames(1);
    EXPECT_EQ(art().Level, 3);
    EXPECT_EQ(art().counters[1], 62);
    EXPECT_EQ(art().counters[2], 4);
    EXPECT_TRUE(art().newlevel);
    EXPECT_TRUE(animator().getBool("NewLvL"));
    EXPECT_FLOAT_EQ(fill("LevelBar"), 4.0f / 90.0f);
    EXPECT_EQ(art().health, 150); // level 3's raise ran during the celebration
    EXPECT_EQ(prefs.getInt("StartScore1", 0), 4);
    // Frame 96 is 1.92 s, with the celebration still on; frame 106 is 2.12 s, after its end.
    frames(95);
    EXPECT_TRUE(art().newlevel);
    frames(10); // 2 s after the level-up

    EXPECT_FALSE(art().newlevel);
    EXPECT_FALSE(animator().getBool("NewLvL"));
}

TEST_F(ArtActions, AddScoreStopsAtLevelTwentyFive) {
    prefs.setInt("Level", 25);
    prefs.setInt("score", 20);
    begin();
    art().AddScore(3);
    EXPECT_EQ(art().Level, 25);
    // The saved score of 20 is still there and nothing has been added, here or in any later
    // counter.
    EXPECT_EQ(art().counters[0], 20);
    for (size_t i = 1; i < art().counters.size(); ++i)
        EXPECT_EQ(art().counters[i], 0) << i;
    EXPECT_FALSE(art().newlevel);
}

} // namespace
} // namespace triada::testing
