#include "heroes/kira_fill/KiraFillLevel.h"

#include "heroes/kira/KiraScript.h"

namespace triada::testing {
namespace {

class KiraEnergy : public KiraFillLevel {};

struct EnergyCase {
    int energy;
    int shots; // shots fired while the button is held for a whole second
    int energyLeft;
};

// Each shot costs 2 and needs energy above 0 to start, so 1 still fires and leaves -1.
TEST_F(KiraEnergy, HeldFireSpendsTwoPerShotUntilEnergyIsGone) {
    const EnergyCase cases[] = {{1, 1, -1}, {0, 0, 0}, {4, 2, 0}, {600, 4, 592}};
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE("energy " + std::to_string(c.energy));
        engine.world().removeScene();
        KiraScript& kira = buildKira([&](KiraScript& k) { k.energy1 = c.energy; });
        frames(1);
        press(*obj("gunBtn"));
        // 0.99 s of holding: the 0.25 s reload allows shots at 0, 0.25, 0.5 and 0.75 s.
        frames(49);
        EXPECT_EQ(kira.energy1, c.energyLeft);
        EXPECT_EQ(count("KiraShot"), c.shots);
        if (c.energy > 0) {
            EXPECT_FLOAT_EQ(fill("SheildBar"),
                            static_cast<float>(c.energyLeft) / static_cast<float>(c.energy));
        }
    }
}

TEST_F(KiraEnergy, AShotRecordsTheEnergySpentAgainstTheCapacity) {
    KiraScript& kira = buildKira([](KiraScript& k) { k.energy1 = 100; });
    frames(1);
    press(*obj("gunBtn"));
    frames(1);
    EXPECT_EQ(kira.energy1, 98);
    EXPECT_EQ(kira.energy2, 2);
    EXPECT_EQ(kira.startEnergy1, 100);
}

TEST_F(KiraEnergy, WithoutThePressNothingIsFired) {
    KiraScript& kira = buildKira();
    frames(30);
    EXPECT_EQ(count("KiraShot"), 0);
    EXPECT_EQ(kira.energy1, 600);
}

} // namespace
} // namespace triada::testing
