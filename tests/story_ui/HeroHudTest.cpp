#include "support/GameFixture.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"
#include "shared/Hero.h"
#include "story_ui/GameLevelPanels.h"
#include "story_ui/HeroHud.h"

namespace triada::testing {
namespace {

struct HudLevel {
    const char* scene;
    const char* potionsKey;
};

class HeroHudTest : public GameFixture {
protected:
    float bar(const char* name) {
        GameObject* o = engine.world().find(name);
        return o && o->getComponent<Image>() ? o->getComponent<Image>()->fillAmount : -1.0f;
    }
    // The hero's registered operation, as a button of the scene calls it.
    static void call(Hero& hero, const char* operation) { hero.type()->method(operation)->call(hero, 0); }
};

// In each chapter's first level, the health bar shows what the hero's health is at the end of
// every frame: after a blow, after a change no hero operation made, after a potion. With the
// level's panels switched off nothing writes the bar any more: the hero itself does not.
TEST_F(HeroHudTest, TheHealthBarFollowsTheHeroThroughDamageAndAPotion) {
    const HudLevel levels[] = {{"Art 1", "countHealth"}, {"Kira 1", "countKHealth"}, {"Fill 1", "countHealthf"}};
    for (const HudLevel& l : levels) {
        SCOPED_TRACE(l.scene);
        prefs.setInt(l.potionsKey, 1);
        loadScene(l.scene);
        frames(2);
        auto* panels = engine.world().findBehaviour<GameLevelPanels>();
        ASSERT_NE(panels, nullptr);
        Hero* hero = HeroHud::playedHero(*panels);
        ASSERT_NE(hero, nullptr);
        HeroStat health = hero->healthStat();
        auto shown = [&] { return static_cast<float>(health.value) / health.capacity; };
        ASSERT_FLOAT_EQ(bar("healthBar"), 1.0f);

        hero->TakeDamage(30);
        frames(1);
        EXPECT_LT(bar("healthBar"), 1.0f);
        EXPECT_FLOAT_EQ(bar("healthBar"), shown());

        health.value -= 10;
        frames(1);
        EXPECT_FLOAT_EQ(bar("healthBar"), shown());

        const int hurt = health.value;
        call(*hero, "AddHealth");
        frames(1);
        EXPECT_GT(health.value, hurt) << "the potion heals";
        EXPECT_FLOAT_EQ(bar("healthBar"), shown());

        panels->setEnabled(false);
        const float before = bar("healthBar");
        hero->TakeDamage(20);
        frames(2);
        EXPECT_FLOAT_EQ(bar("healthBar"), before);
        EXPECT_NE(bar("healthBar"), shown());
    }
}

} // namespace
} // namespace triada::testing
