#include "ArtLevel.h"

#include "enemies/Krip.h"

namespace triada::testing {
namespace {

class KripAlly : public ArtLevel {
protected:
    Krip& addKrip(int damage) {
        GameObject& k = *obj("Krip");
        k.setActive(true);
        Krip& krip = k.addComponent<Krip>();
        krip.damage = damage;
        return krip;
    }
};

TEST_F(KripAlly, DamageGrowsWithTheHeroLevel) {
    for (auto [level, damage] :
         {std::pair{14, 10}, std::pair{15, 20}, std::pair{19, 20}, std::pair{20, 40}}) {
        SCOPED_TRACE(level);
        prefs.deleteAll();
        SetUp();
        prefs.setInt("Level", level);
        prefs.setInt("ScorEGuardian", 15);
        frames(1); // the hero starts and shows the Krip
        Krip& krip = addKrip(10);
        frames(1);
        EXPECT_EQ(krip.Player, Krip::kArt);
        EXPECT_EQ(krip.hero(), &art());
        EXPECT_EQ(krip.damage, damage);
    }
}

// In the Art chapter the Krip loads the stored counters into the hero and stores them back
// every frame, so credit it gives after the hero's frame is not lost.
TEST_F(KripAlly, KeepsTheArtHerosCountersInTheStore) {
    frames(1);
    prefs.setInt("StartScore3", 17);
    addKrip(10);
    frames(1);
    EXPECT_EQ(art().counters[4], 17);
    art().counters[0] = 9;
    art().counters[25] = 5; // StartScore24 is never stored
    // Only the Krip's frame runs now: the hero is dead, its frame stands still.
    art().death = true;
    frames(1);
    EXPECT_EQ(prefs.getInt("score", 0), 9);
    EXPECT_FALSE(prefs.hasKey("StartScore24"));
}

} // namespace
} // namespace triada::testing
