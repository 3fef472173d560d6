/*
 * Checks how buttons move under pointer presses and how a PressWatch turns that movement into held
 * or not held. The fixture loads two buttons, press() sends Down or Up straight to one, and the
 * tests read its height or ask the watch, which compares with the height it recorded when built.
 */
#include "support/GameFixture.h"

#include "heroes/controls/PressWatch.h"
#include "platform/core/PointerDispatch.h"

namespace triada::testing {
namespace {

class PressOffset : public GameFixture {
protected:
    void SetUp() override {
        loadJson(R"({"objects": [
            {"name": "Attack", "position": [3, -4, 2], "components": [{"type": "btn"}]},
            {"name": "Shoot", "position": [5, -4, 0], "components": [{"type": "BTN1"}]}
        ]})");
        frames(1);
    }
    void press(const char* name, PointerPhase phase) { dispatchPointer(*obj(name), phase, PointerEvent{}); }
};

TEST_F(PressOffset, ButtonsRiseSixWhilePressedAndTheWatchSeesIt) {
    for (const char* name : {"Attack", "Shoot"}) {
        SCOPED_TRACE(name);
        GameObject* b = obj(name);
        PressWatch watch(b);
        float rest = b->transform().position().y;
        EXPECT_FALSE(watch.held());
        press(name, PointerPhase::Down);
        EXPECT_FLOAT_EQ(b->transform().position().y, rest + 6.0f);
        // Attack is loaded at z 2, so its press also has to bring the depth to 0; Shoot starts
        // there already.
        EXPECT_FLOAT_EQ(b->transform().position().z, 0.0f);
        EXPECT_TRUE(watch.held());
        press(name, PointerPhase::Up);
        EXPECT_FLOAT_EQ(b->transform().position().y, rest);
        EXPECT_FALSE(watch.held());
    }
}

TEST_F(PressOffset, TwoFingersRiseTwelveAndComeDownSixPerRelease) {
    PressWatch watch(obj("Attack"));
    press("Attack", PointerPhase::Down);
    press("Attack", PointerPhase::Down);
    // Presses add up: -4 + 6 + 6 = 8. The first release leaves 2, still six above rest, so the
    // watch stays held.
    EXPECT_FLOAT_EQ(obj("Attack")->transform().position().y, 8.0f);
    press("Attack", PointerPhase::Up);
    EXPECT_FLOAT_EQ(obj("Attack")->transform().position().y, 2.0f);
    EXPECT_TRUE(watch.held());
    press("Attack", PointerPhase::Up);
    EXPECT_FALSE(watch.held());
}

TEST_F(PressOffset, WatchRecordsTheHeightItStartsWithAndAMissingButtonIsNotHeld) {
    press("Shoot", PointerPhase::Down);
    PressWatch startedPressed(obj("Shoot")); // recorded while up in the air
    EXPECT_FALSE(startedPressed.held());
    press("Shoot", PointerPhase::Up);
    // Back at rest the button is six below the recorded height, and a difference in either
    // direction counts as held.
    EXPECT_TRUE(startedPressed.held());

    PressWatch none;
    EXPECT_FALSE(none.held());
    PressWatch gone(obj("Attack"));
    press("Attack", PointerPhase::Down);
    // Attack is raised here, so only its removal can make the watch answer false.
    engine.destroy(*obj("Attack"));
    frames(1);
    EXPECT_FALSE(gone.held());
}

} // namespace
} // namespace triada::testing
