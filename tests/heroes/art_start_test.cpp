/*
 * Checks what the hero's first frame makes of the stored values and what later frames write back.
 * The order matters throughout: a test fills the store or sets hero fields first, then runs one
 * frame, in which the start loads them and works out damage, rounds, health and shield. Table
 * tests clear the store and build a new level for each row, so nothing carries over from the row
 * before. The last two tests cover a failed start and the exchange of counters and progress with
 * the store.
 */
#include "ArtLevel.h"

#include "heroes/experience/ExperienceTable.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

namespace triada::testing {
namespace {

// Runs no frame in its set-up, unlike the health fixture, so a test can still change the store
// before the hero starts.
class ArtStart : public ArtLevel {};

// The stored enemy damage becomes the base melee damage; magazine upgrades and the rounds
// boosts set the rounds.
TEST_F(ArtStart, DamageAndRoundsComeFromTheStoreAndTheBoosts) {
    struct Case {
        int storedDamage;
        int skillBullet;
        int roundsBoost; // Shop1 timerRunnin4
        int ownedRounds; // Shop4 timerRunnin9
        int damage;
        int rounds;
    };
    // Damage below 30 gains 20, so 29 becomes 49 and 0 becomes 20, while 30 stays. Rounds start at
    // 7 and gain 5 for each magazine upgrade up to the fifth; upgrade 6 adds nothing. Each rounds
    // boost adds 10, and the owned one counts with the value 2. The last row is 7 + 5 + 10 + 10 =
    // 32.
    const Case cases[] = {
        {29, 0, 0, 0, 49, 7},  {30, 6, 0, 0, 30, 7},  {0, 5, 0, 0, 20, 32},
        {55, 0, 1, 0, 55, 17}, {55, 2, 0, 2, 55, 27}, {55, 1, 1, 2, 55, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "damage " << c.storedDamage << " skill " << c.skillBullet);
        prefs.deleteAll();
        prefs.setInt("damage", c.storedDamage);
        prefs.setInt("SkillBullet", c.skillBullet);
        prefs.setInt("timerRunnin4", c.roundsBoost);
        prefs.setInt("timerRunnin9", c.ownedRounds);
        SetUp();
        frames(1);
        EXPECT_EQ(art().da1mage, c.damage);
        EXPECT_EQ(art().bullet11, c.rounds);
        EXPECT_EQ(art().startBullet1, c.rounds);
        // The float copy has to match the integer count, since both are set from the same final
        // number of rounds.
        EXPECT_FLOAT_EQ(art().startBullet, static_cast<float>(c.rounds));
    }
}

TEST_F(ArtStart, StoredStateAndShopFlagsAreLoadedIntoTheHeroAndItsShops) {
    prefs.setInt("Level", 4);
    prefs.setInt("countHealth", 3);
    prefs.setInt("ScorE", 12);
    prefs.setInt("SkillAttack", 10);
    prefs.setInt("timerRunnin1", 1);
    prefs.setInt("timerRunnin2", 1);
    prefs.setInt("timerRunninDiamond", 1);
    frames(1);
    EXPECT_EQ(art().Level, 4);
    EXPECT_EQ(art().potions(), 3);
    EXPECT_EQ(art().ScorE, 12);
    EXPECT_EQ(upgrades().SkillAttack, 10);
    EXPECT_EQ(shop().timerRunnin1, 1);
    EXPECT_EQ(shop().timerRunnin2, 1);
    EXPECT_EQ(DiamondShop::of(*obj("Diam"), kArtDiamondShop)->abilityFlag, 1);
    // Health boost 100 -> 200, then level 3's raise with the boost: +50.
    EXPECT_EQ(art().health, 250);
    // The full values must follow the raised ones, otherwise the bars would measure against the
    // old maximum.
    EXPECT_FLOAT_EQ(art().startHealth, 250.0f);
    EXPECT_FLOAT_EQ(art().shield1, 1050.0f);
    EXPECT_FLOAT_EQ(art().startShield1, 1050.0f);
    EXPECT_FLOAT_EQ(art().divisor(0), 20.0f);
    EXPECT_FLOAT_EQ(art().divisor(30), 625.0f);
    EXPECT_TRUE(obj("Art")->getComponent<DiamondWallet>() != nullptr);
    // Counting the wallets catches a duplicate, which the null check above would not notice.
    EXPECT_EQ(obj("Art")->getComponents<DiamondWallet>().size(), 1u);
    EXPECT_EQ(obj("Art")->getComponents<TicketWallet>().size(), 1u);
    EXPECT_FLOAT_EQ(obj("AddHealth(Audio)")->getComponent<AudioSource>()->getVolume(), 0.41f);
}

// From hero level 10 the shared round template gains 25 while at most 94.
TEST_F(ArtStart, RoundTemplateGainsItsBonusOnceAboveLevelNine) {
    struct Case {
        int level;
        int templateDamage;
        int after;
    };
    // Level 10 and damage 94 are the last values on the bonus side: 94 + 25 = 119, while 95 is
    // left alone. Level 9 gets nothing even with a low damage.
    for (Case c : {Case{10, 94, 119}, Case{10, 95, 95}, Case{9, 70, 70}}) {
        SCOPED_TRACE(c.level);
        prefs.deleteAll();
        SetUp();
        prefs.setInt("Level", c.level);
        GameObject& proto = engine.world().create("Proto");
        ArtShotgunRound& tpl = proto.addComponent<ArtShotgunRound>();
        tpl.damage1 = c.templateDamage;
        // The prototype is switched off so that it serves as a template and does not act as a
        // round in the level.
        proto.setActive(false);
        // Must be set before the frame, because the start applies the bonus to whatever round is
        // assigned here.
        art().BL = &tpl;
        frames(1);
        EXPECT_EQ(tpl.damage1, c.after);
    }
}

// A level that names only the template gets an inactive copy of it as the shared round.
TEST_F(ArtStart, WithoutASharedRoundTheTemplateProvidesOne) {
    prefs.setInt("Level", 12);
    art().bullet = roundTemplate();
    frames(1);
    ASSERT_TRUE(art().BL);
    EXPECT_FALSE(art().BL->gameObject().activeSelf());
    // The copy gets the level bonus as well, once: 70 + 25.
    EXPECT_EQ(art().BL->damage1, 95);
}

// The Krip shows above 14 guardians; the stored count is what counts, not the scene's value.
TEST_F(ArtStart, KripShowsWithTheStoredGuardianCount) {
    for (auto [stored, shown] : {std::pair{20, true}, std::pair{14, false}, std::pair{15, true}}) {
        SCOPED_TRACE(stored);
        prefs.deleteAll();
        SetUp();
        prefs.setInt("ScorEGuardian", stored);
        frames(1);
        EXPECT_EQ(obj("Krip")->activeSelf(), shown);
        // The hero keeps hold of the object even when it is hidden, so the reference is checked
        // for all three counts.
        EXPECT_EQ(art().krip(), obj("Krip"));
    }
}

TEST_F(ArtStart, AMissingNamedObjectStopsTheStartWithAReadableError) {
    // The start finds this object by name, so renaming it is enough to make the lookup fail.
    obj("Diam")->setName("Diamonds");
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    frames(1);
    // The sink refers to the local vector, so it is taken out before the test ends and the vector
    // is gone.
    Log::setSink({});
    bool named = false;
    // One single line has to name both the missing object and the script that wanted it.
    for (auto& l : lines)
        named = named || (l.find("'Diam'") != std::string::npos && l.find("ArtScript") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_EQ(art().diamondShop(), nullptr);
}

// Each frame reads the stored counters first and writes the progress back at its end.
TEST_F(ArtStart, FrameReadsCountersAndWritesTheProgressKeys) {
    // Gets the start out of the way, so the values set below are not replaced by loading.
    frames(1);
    prefs.setInt("StartScore5", 33); // as the Krip writes after the hero's frame
    art().counters[26] = 9;          // StartScore25 is not stored
    art().health = 80;
    art().ScorE = 4;
    frames(1);
    // The counter index is one above the number in its key: counters[6] belongs to StartScore5.
    // Had the frame written before reading, the 33 would have been lost to the hero's old value.
    EXPECT_EQ(art().counters[6], 33);
    EXPECT_EQ(prefs.getInt("StartScore5", -1), 33);
    EXPECT_FALSE(prefs.hasKey("StartScore25"));
    EXPECT_TRUE(prefs.hasKey("StartScore23"));
    // The fallback of -1 tells a missing key from a stored zero, which matters for the potion
    // count and the boost flag below.
    EXPECT_EQ(prefs.getInt("Level", -1), 1);
    EXPECT_FLOAT_EQ(prefs.getFloat("startHealth", -1), 100.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("startShield", -1), 600.0f);
    EXPECT_EQ(prefs.getInt("da1mage", -1), 30);
    EXPECT_EQ(prefs.getInt("ScorE", -1), 4);
    EXPECT_EQ(prefs.getInt("countHealth", -1), 0);
    EXPECT_EQ(prefs.getInt("timer1Bullet", -1), 0);
    EXPECT_FLOAT_EQ(fill("healthBar"), 0.8f);
    EXPECT_EQ(obj("ScoRE")->getComponent<Text>()->text, "4");
    EXPECT_EQ(obj("LevelText")->getComponent<Text>()->text, "1");
    EXPECT_EQ(obj("BulletText")->getComponent<Text>()->text, "7");
}

} // namespace
} // namespace triada::testing
