#include "support/GameFixture.h"

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "shared/LevelHero.h"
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

// A fall ends the hero with its health untouched; the bar shows empty till it lives again.
TEST_F(HeroHudTest, AFallEmptiesTheHealthBarTillTheHeroLivesAgain) {
    for (const char* scene : {"Art 1", "Kira 1", "Fill 1"}) {
        SCOPED_TRACE(scene);
        loadScene(scene);
        frames(2);
        auto* hero = dynamic_cast<LevelHero*>(HeroHud::playedHero(*engine.world().findBehaviour<GameLevelPanels>()));
        ASSERT_NE(hero, nullptr);
        GameObject& zone = engine.world().create("Pit");
        zone.setTag("DeathZone");
        hero->onTriggerEnter(zone.addComponent<BoxCollider2D>());
        frames(1);
        EXPECT_TRUE(hero->dead());
        EXPECT_GT(hero->healthStat().value, 0);
        EXPECT_FLOAT_EQ(bar("healthBar"), 0.0f);
        hero->revive();
        frames(1);
        EXPECT_FLOAT_EQ(bar("healthBar"), 1.0f);
    }
}

// A bar the hero shows but the scene lacks is an error naming the hero and the bar, logged once.
TEST_F(HeroHudTest, AMissingBarIsAnErrorNamingTheHeroAndTheBar) {
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    loadScene("Kira 1");
    frames(1);
    engine.world().find("SheildBar")->setActive(false);
    frames(3);
    Log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("KiraScript on 'Kira': no active scene object 'SheildBar' with an Image"),
              std::string::npos)
        << lines[0];
}

} // namespace
} // namespace triada::testing
