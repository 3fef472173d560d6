#include "enemies/flyers/Flyer.h"
#include "enemies/slugs/Slug.h"
#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "heroes/art/ArtScript.h"
#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace triada {
namespace {

TypeRegistry& types() {
    static TypeRegistry* t = [] {
        auto* r = new TypeRegistry;
        r->add<Transform>("Transform");
        registerAllTypes(*r);
        return r;
    }();
    return *t;
}

// A ground fighter of the Art chapter as a level places one, with its own patrol point.
Json groundFighter(const std::string& name, float x) {
    auto ref = [&](const std::string& child) { return Json{{"ref", name + "/" + child}}; };
    return Json{
        {"name", name},
        {"tag", "Enemy"},
        {"layer", "Enemy"},
        {"position", {x, -2.5}},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "Enemy"}, {"size", {1.3, 1.5}}},
          {{"type", "Rigidbody2D"}, {"gravityScale", 3}, {"freezeRotation", true}},
          {{"type", "CapsuleCollider2D"}, {"size", {0.9, 1.4}}, {"friction", 0}},
          {{"type", "BoxCollider2D"}, {"size", {0.25, 0.7}}, {"offset", {0.6, 0.15}}, {"isTrigger", true}},
          {{"type", "Animator"}, {"controller", "Enemy"}},
          {{"type", "Enemy"},
           {"jumpForce", 9},
           {"positionOfPatrol", 1},
           {"stoppingDistance", 1000},
           {"attackRange", 0.7},
           {"isPlayer", 256},
           {"damage", 10},
           {"health", 60},
           {"a", 1.3},
           {"point", ref("Point")},
           {"attackPos", ref("AttackPos")},
           {"healthBarEnemy", ref("HealthBar")}}}},
        {"children",
         {{{"name", "Point"}},
          {{"name", "AttackPos"}, {"position", {0.9, 0}}},
          {{"name", "HealthBar"},
           {"position", {0, 0.95}},
           {"components", {{{"type", "SpriteRenderer"}, {"sprite", "White"}, {"size", {1.0, 0.1}}}}}}}}};
}

// "Art 1" with 200 enemies spread around the hero, a third each of ground fighters, slugs and
// flyers, all with an aggro radius that takes in the whole level, so every one chases.
class MixedLevel {
public:
    static constexpr int kEnemies = 200;

    MixedLevel() : engine(types(), prefs), loader(engine, TRIADA_BENCH_ASSETS) {
        Log::setQuiet(true);
        SceneLoader::readLayers(engine, TRIADA_BENCH_ASSETS);
        engine.scenes().setBuildOrder(SceneLoader::readBuildOrder(TRIADA_BENCH_ASSETS));
        engine.scenes().setSource([this](Engine&, const std::string& name) { loader.load(name); });
        AppOptions opt;
        opt.headless = true;
        opt.assetsDir = TRIADA_BENCH_ASSETS;
        installGameModules(engine, opt);
        engine.scenes().loadNow("Art 1");
        // Exactly the 200 below: the level's own enemies go.
        for (auto& o : engine.world().objects())
            if (o->compareTag("Enemy")) engine.destroy(*o);
        engine.frame(0.02);
        hero = engine.world().findIncludingInactive("Art")->getComponent<ArtScript>();

        Json ground = Json::array();
        for (int i = 0; i < kEnemies; ++i) {
            float x = -40.0f + 80.0f * static_cast<float>(i) / kEnemies;
            switch (i % 3) {
            case 0:
                ground.push_back(groundFighter("Enemy " + std::to_string(i), x));
                break;
            case 1:
                spawn("Slugs", x, -2.6f).stoppingDistance = 1000;
                break;
            default:
                spawn("EnemyFly", x, 1.0f).stoppingDistance = 1000;
                break;
            }
        }
        loader.loadDocument(Json{{"objects", ground}}, "mixed level");
        for (int i = 0; i < 10; ++i) frame();
    }

    SmallEnemy& spawn(const std::string& kind, float x, float y) {
        GameObject& o = loader.templates().get(kind).build(engine, Vec3(x, y, 0), Quat(1, 0, 0, 0));
        return *o.getComponent<SmallEnemy>();
    }

    // One level frame. The hero is kept alive so that the fight never ends in the death panel.
    void frame() {
        hero->health = 1000000;
        hero->death = false;
        engine.frame(0.02);
    }

    void setEnemiesEnabled(bool on) {
        for (auto& o : engine.world().objects())
            if (o->compareTag("Enemy"))
                for (auto& c : o->components())
                    if (dynamic_cast<Behaviour*>(c.get())) c->setEnabled(on);
    }

    MemoryPreferencesStore prefs;
    Engine engine;
    SceneLoader loader;
    ArtScript* hero = nullptr;
};

void BM_LevelFrameWith200ChasingEnemies(benchmark::State& state) {
    MixedLevel level;
    for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrameWith200ChasingEnemies)->Unit(benchmark::kMillisecond);

// The same frame with the enemies' behaviours switched off: bodies, colliders, sprites and
// animators stay, so the difference to the frame above is what the behaviours cost.
void BM_LevelFrameWithEnemyBehavioursOff(benchmark::State& state) {
    MixedLevel level;
    level.setEnemiesEnabled(false);
    for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrameWithEnemyBehavioursOff)->Unit(benchmark::kMillisecond);

// The physics step alone (one 0.02 s step, as one frame at 50 frames a second takes) on the
// populated level, with its trigger callbacks.
void BM_PhysicsStepOfTheMixedLevel(benchmark::State& state) {
    MixedLevel level;
    PhysicsWorld& physics = *level.engine.module<PhysicsWorld>();
    for (auto _ : state) physics.fixedStep(level.engine, 0.02f);
}
BENCHMARK(BM_PhysicsStepOfTheMixedLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace triada
