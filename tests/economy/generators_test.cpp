#include "EconomyFixture.h"

#include "economy/generators/GeneratorFamily.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Template.h"

namespace triada::testing {
namespace {

// The hero (a kinematic body tagged "Player") at the origin and one generator made from its
// level template, 10 units away; `touch` moves the generator onto the hero, `away` back.
class GeneratorTest : public EconomyFixture {
protected:
    void open(const GeneratorKind& k) {
        loadJson(R"({"objects": [{"name": "Hero", "tag": "Player", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1.4]}]}]})");
        gen = &loader.templates().get(k.typeName).build(engine, {10, 0, 0}, Quat(1, 0, 0, 0));
        frames(1);
    }
    void touch() {
        gen->transform().setPosition({0, 0, 0});
        frames(1);
    }
    void away() {
        gen->transform().setPosition({10, 0, 0});
        frames(1);
    }
    GeneratorFamily& behaviour() { return *gen->getComponent<GeneratorFamily>(); }
    Animator& anim() { return *gen->getComponent<Animator>(); }
    AudioSource* hum() {
        GameObject* b = obj("Brrr");
        return b ? b->getComponent<AudioSource>() : nullptr;
    }

    GameObject* gen = nullptr;
};

TEST_F(GeneratorTest, EveryGeneratorIsChargedForGoodThirtySecondsAfterTheHerosTouch) {
    for (const GeneratorKind& k : kGeneratorKinds) {
        SCOPED_TRACE(k.typeName);
        prefs.deleteAll();
        open(k);
        EXPECT_EQ(prefs.getInt(k.key.name, -1), 0);
        touch();
        EXPECT_TRUE(anim().getBool("Energy"));
        if (k.hums) {
            ASSERT_NE(hum(), nullptr);
            EXPECT_TRUE(hum()->isPlaying());
        }
        away(); // the charge goes on without the hero
        run(29.8, 0.1);
        EXPECT_EQ(behaviour().flag, 0);
        run(0.3, 0.1);
        EXPECT_EQ(behaviour().flag, 1);
        EXPECT_TRUE(anim().getBool("Energy2"));
        EXPECT_EQ(prefs.getInt(k.key.name, -1), 1);
        EXPECT_FALSE(anim().getBool("Active")) << "active 1.15 s after the charge";
        if (k.hums) EXPECT_FALSE(hum()->isPlaying());
        run(1.2, 0.1);
        EXPECT_TRUE(anim().getBool("Active"));

        open(k); // a later visit: active at once, and the hero is ignored
        EXPECT_TRUE(anim().getBool("Active"));
        touch();
        EXPECT_FALSE(anim().getBool("Energy"));
        if (k.hums) EXPECT_FALSE(hum()->isPlaying());
    }
}

TEST_F(GeneratorTest, ASecondTouchDuringTheChargeDoesNotDelayIt) {
    open(kGeneratorKinds[4]);
    touch();
    away();
    run(10.0, 0.1);
    touch();
    run(19.9, 0.1);
    EXPECT_EQ(behaviour().flag, 0);
    run(0.1, 0.1);
    EXPECT_EQ(behaviour().flag, 1) << "30 s after the first touch, not after the second";
}

TEST_F(GeneratorTest, LeavingTheSceneBeforeTheChargeEndsCancelsIt) {
    open(kGeneratorKinds[1]);
    touch();
    run(20.0, 0.1);
    loadJson(R"({"objects": []})");
    run(15.0, 0.1);
    EXPECT_EQ(prefs.getInt("AddEnergy2", -1), 0);
    open(kGeneratorKinds[1]);
    EXPECT_EQ(behaviour().flag, 0);
    EXPECT_FALSE(anim().getBool("Active"));
}

TEST_F(GeneratorTest, OnlyTheHeroStartsACharge) {
    open(kGeneratorKinds[0]);
    obj("Hero")->setTag("Enemy");
    touch();
    EXPECT_FALSE(anim().getBool("Energy"));
}

// The templates as a level would place them: in Art 1, the hero running right charges a
// generator standing on the ground ahead, and a return zone further on leads to the Art hub.
TEST_F(GeneratorTest, InARealLevelTheRunningHeroChargesAGeneratorAndAZoneLeadsHome) {
    loadScene("Art 1");
    GameObject& g = loader.templates().get("GeneraotrB").build(engine, {-2, -2.45f, 0}, Quat(1, 0, 0, 0));
    loader.templates().get("LoadMenu").build(engine, {4, -2, 0}, Quat(1, 0, 0, 0));
    engine.input().overrideAxis("Horizontal", 1);
    frames(60);
    EXPECT_TRUE(g.getComponent<Animator>()->getBool("Energy"));
    EXPECT_TRUE(obj("Brrr")->getComponent<AudioSource>()->isPlaying());
    frames(200);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
}

} // namespace
} // namespace triada::testing
