#include "support/GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include "platform/ui/UiModule.h"
#include "world/HitFeedback.h"

#include <set>
#include <string>

namespace triada::testing {
namespace {

class LevelDone : public GameFixture {
protected:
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
    for (int i = 0; i < 10 && !engine.world().find("LevelDoneCard"); ++i) frames(1);
    ASSERT_NE(engine.world().find("LevelDoneCard"), nullptr);
    EXPECT_EQ(text("LevelDoneTitle"), "Уровень пройден!");
    EXPECT_EQ(text("LevelDoneCoins"), "+1");
    EXPECT_EQ(text("LevelDoneDiamonds"), "+0");
    EXPECT_EQ(text("LevelDoneFoes"), "Врагов: 0");
    frames(10);
    EXPECT_EQ(obj("Art")->getComponent<Animator>()->currentState(), "NewLevel");
    EXPECT_EQ(obj("Art")->getComponent<SpriteRenderer>()->sprite.rfind("Art/win/", 0), 0u);
    frames(160);
    EXPECT_NE(engine.scenes().activeSceneName(), "Art 1") << "the map follows the card after 3 s";
}

// A fall into a death zone stops the game under "Вы погибли"; the hero's death clip still plays
// out on real time, and the panel (there and pressable all along) shows once it has.
TEST_F(LevelDone, TheDeathClipPlaysBeforeTheDeathPanelShows) {
    loadScene("Art 1");
    frames(5);
    moveHeroTo("DeathZone");
    for (int i = 0; i < 5 && !obj("PanelDeath")->activeSelf(); ++i) frames(1);
    ASSERT_TRUE(obj("PanelDeath")->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    auto* hero = obj("Art")->getComponent<SpriteRenderer>();
    auto* feedback = engine.module<HitFeedback>();
    std::set<std::string> seen;
    int veiled = 0;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        seen.insert(hero->sprite);
        veiled += feedback->veilingDeathPanels() ? 1 : 0;
    }
    EXPECT_TRUE(seen.count("Art/death/0") && seen.count("Art/death/5")) << seen.size();
    EXPECT_GE(veiled, 25) << "about 0.6 s";
    EXPECT_LT(veiled, 35);
    EXPECT_FALSE(feedback->veilingDeathPanels());
}

} // namespace
} // namespace triada::testing
