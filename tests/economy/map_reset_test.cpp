#include "EconomyFixture.h"

#include "economy/maps/ChapterMap.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"

namespace triada::testing {
namespace {

class MapResetTest : public EconomyFixture {};

// On each real chapter map a reset is a start over: the coins shown and stored afterwards are
// those of a fresh install, while the energy shown on the map survives.
TEST_F(MapResetTest, AfterAResetTheCoinsAreThoseOfAFreshInstallAndTheEnergyStays) {
    for (const char* map : {"Map", "Map1", "Map3"}) {
        SCOPED_TRACE(map);
        prefs.deleteAll();
        loadScene(map);
        frames(2);
        const int fresh = prefs.getInt("Money", -1);
        const std::string freshShown = obj("MoneyTxT")->getComponent<Text>()->text;

        prefs.deleteAll();
        prefs.setInt("Money", 400);
        prefs.setInt("Ener", 3);
        prefs.setInt("LevelComplete", 5);
        loadScene(map);
        frames(2);
        ASSERT_EQ(obj("MoneyTxT")->getComponent<Text>()->text, "400");
        obj("Levels")->getComponent<ChapterMap>()->Reset();
        frames(2);
        EXPECT_EQ(prefs.getInt("Money", -1), fresh);
        EXPECT_EQ(obj("MoneyTxT")->getComponent<Text>()->text, freshShown);
        EXPECT_EQ(prefs.getInt("Ener", -1), 3);
        EXPECT_FALSE(prefs.hasKey("LevelComplete"));

        loadScene(map); // and a later visit shows the same
        frames(2);
        EXPECT_EQ(obj("MoneyTxT")->getComponent<Text>()->text, freshShown);
    }
}

} // namespace
} // namespace triada::testing
