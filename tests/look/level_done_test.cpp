/*
 * Plays the end of the level "Art 1" by placing the hero on a coin and then on the exit, and
 * checks the card shown there, the hero's pose and the change of scene that follows.
 */
#include "support/GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <string>

namespace triada::testing {
namespace {

class LevelDone : public GameFixture {
protected:
    // A missing object gives "(none)", so the comparison fails with a readable text and not on a
    // null pointer.
    std::string text(const char* name) {
        GameObject* o = engine.world().find(name);
        return o ? o->getComponent<Text>()->text : "(none)";
    }
    void moveHeroTo(const char* target) {
        GameObject* hero = obj("Art");
        hero->transform().setPosition(obj(target)->transform().position());
    }
};

// At the exit the card tells what this run gathered while the hero celebrates, then the map
// comes as before.
TEST_F(LevelDone, TheExitShowsTheRunsCardWhileTheHeroCelebrates) {
    loadScene("Art 1");
    frames(5);
    EXPECT_EQ(engine.world().find("LevelDoneCard"), nullptr);
    moveHeroTo("Coin 1");
    frames(5);
    moveHeroTo("Exit");
    // Waits up to 10 frames and stops at the first one with the card, so the checks below see it
    // early.
    for (int i = 0; i < 10 && !engine.world().find("LevelDoneCard"); ++i) frames(1);
    ASSERT_NE(engine.world().find("LevelDoneCard"), nullptr);
    EXPECT_EQ(text("LevelDoneTitle"), "Уровень пройден!");
    EXPECT_EQ(text("LevelDoneCoins"), "+1");
    EXPECT_EQ(text("LevelDoneDiamonds"), "+0");
    EXPECT_EQ(text("LevelDoneFoes"), "Врагов: 0");
    frames(10);
    EXPECT_EQ(obj("Art")->getComponent<Animator>()->currentState(), "NewLevel");
    // rfind() from position 0 can match only at the start, so this asks whether the sprite's path
    // begins with "Art/win/".
    EXPECT_EQ(obj("Art")->getComponent<SpriteRenderer>()->sprite.rfind("Art/win/", 0), 0u);
    frames(160);
    EXPECT_NE(engine.scenes().activeSceneName(), "Art 1") << "the map follows the card after 3 s";
}

} // namespace
} // namespace triada::testing
