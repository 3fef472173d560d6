/*
 * Checks the short-lived effects that answer events in a level: damage digits, sparks, dust and
 * the flash at the screen's edges. The tests load a real level, cause the event by a direct hit, a
 * material change or a move of the hero, then step frames of 0.02 s and count active objects by
 * name. Effects expire by themselves, so the number of frames between checks matters.
 */
#include "support/GameFixture.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "world/HitFeedback.h"

#include <string>

namespace triada::testing {
namespace {

class HitFeedbackTest : public GameFixture {
protected:
    // Calls the foe's own operation for a shot's damage (a swing's is halved by the foe).
    void strike(const std::string& foe, int amount) {
        for (auto& c : obj(foe)->components()) {
            auto* b = typeCast<Behaviour>(c.get());
            // The method is looked up by name in the type's registered methods, so one helper
            // serves foes of different classes. Components that are no Behaviour, or have no type,
            // are passed over.
            const MethodInfo* m = b && b->type() ? b->type()->method("TakeDamage1") : nullptr;
            if (m && m->takesInt) return m->call(*b, amount);
        }
        FAIL() << foe << " has no TakeDamage1";
    }
    // Joins the sprites in world order with a space after each, so a hit of 12 reads "Digit/1
    // Digit/2 " with the trailing space.
    std::string shown(const char* name) {
        std::string out;
        for (auto& o : engine.world().objects())
            if (o->name() == name && o->activeInHierarchy()) out += o->getComponent<SpriteRenderer>()->sprite + " ";
        return out;
    }
    int count(const char* name) {
        int n = 0;
        for (auto& o : engine.world().objects()) n += o->name() == name && o->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(HitFeedbackTest, AHitShowsItsDamageRisingWithSparksAndThenGoes) {
    loadScene("Art 1");
    frames(2);
    strike("Enemy 1", 12);
    frames(1);
    EXPECT_EQ(shown("Damage Number"), "Digit/1 Digit/2 ");
    EXPECT_GE(count("Hit Spark"), 6);
    float y0 = obj("Damage Number")->transform().position().y;
    // 15 frames are 0.3 s, and at 0.6 units in 0.6 s that is a rise of 0.3.
    frames(15);
    EXPECT_NEAR(obj("Damage Number")->transform().position().y - y0, 0.3f, 0.05f) << "rises 0.6 units in 0.6 s";
    // Brings the total to 36 frames, or 0.72 s, past the number's 0.6 s.
    frames(20);
    EXPECT_EQ(count("Damage Number"), 0);
    EXPECT_EQ(count("Hit Spark"), 0);
    EXPECT_EQ(engine.module<HitFeedback>()->effectCount(), 0u);
}

// The beating hit also sends the experience it pays up to the level bar, with a puff.
TEST_F(HitFeedbackTest, AKillSendsASparkToTheLevelBar) {
    loadScene("Art 1");
    frames(2);
    strike("Enemy 1", 1000);
    frames(1);
    ASSERT_EQ(count("Experience Spark"), 1);
    EXPECT_GE(count("Dust"), 2);
    GameObject* spark = obj("Experience Spark");
    float camTop = obj("Main Camera")->transform().position().y + 5.5f;
    float y0 = spark->transform().position().y;
    frames(28);
    // Asserted again since `spark` is a plain pointer read on the next line; the spark must still
    // be there after 28 frames (0.56 s).
    ASSERT_EQ(count("Experience Spark"), 1);
    EXPECT_GT(spark->transform().position().y, y0 + 0.5f * (camTop - y0)) << "on its way up";
    frames(5);
    EXPECT_EQ(count("Experience Spark"), 0);
}

TEST_F(HitFeedbackTest, TheHerosWoundFlashesTheScreenEdgesOnlyWithTheSetting) {
    for (bool setting : {true, false}) {
        SCOPED_TRACE(setting ? "flash on" : "flash off");
        loadScene("Art 1");
        // Set on every pass, after the scene is loaded and before the wound, so neither case leans
        // on the setting left by the other.
        engine.module<RenderModule>()->setHitFlash(setting);
        frames(2);
        auto* hero = obj("Art")->getComponent<SpriteRenderer>();
        hero->setMaterial(Material::load("Blink"));
        frames(1);
        EXPECT_EQ(engine.module<HitFeedback>()->edgeFlash() > 0, setting);
        hero->setMaterial(Material::load("Default"));
        // 25 frames are 0.5 s, well past the 0.35 s the flash may last.
        frames(25);
        EXPECT_EQ(engine.module<HitFeedback>()->edgeFlash(), 0.0f) << "gone within 0.35 s";
    }
}

TEST_F(HitFeedbackTest, ACoinSparklesWhenTaken) {
    loadScene("Art 1");
    frames(2);
    obj("Art")->transform().setPosition(obj("Coin 1")->transform().position());
    // Keeps the peak over the frames, since the pickup may fall in any of them and sparks come and
    // go.
    int most = 0;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        most = std::max(most, count("Hit Spark"));
    }
    EXPECT_GE(most, 6);
    EXPECT_EQ(count("Coin 1"), 0);
}

TEST_F(HitFeedbackTest, JumpingAndLandingRaiseDust) {
    loadScene("Art 1");
    frames(5);
    // Lifted by position with no jump pressed, so the dust counted comes from the drop. 60 frames
    // give it 1.2 s to land.
    obj("Art")->transform().setPosition(obj("Art")->transform().position() + Vec3{0, 3, 0});
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        most = std::max(most, count("Dust"));
    }
    EXPECT_GE(most, 2) << "the landing after a fall";
}

} // namespace
} // namespace triada::testing
