#include "enemies/ground/ArtGroundFighter.h"
#include "game/HeadlessGame.h"
#include "heroes/art/ArtScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/scene_io/TemplateLibrary.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace triada {
namespace {

constexpr int kEnemies = 200;
constexpr double kFrame = 0.02; // one physics step per frame

// Art 1 as shipped, its own foes taken away, and 200 ground fighters spread over the ground ahead
// of a hero who cannot die, every one of them chasing.
struct ChaseLevel {
    HeadlessGame game{TRIADA_BENCH_ASSETS};
    Engine& engine = game.engine;
    std::vector<ArtGroundFighter*> enemies;
    Transform* hero = nullptr;
    Vec3 heroStart{0, 0, 0};
    int frames = 0;

    ChaseLevel() {
        engine.scenes().loadNow("Art 1");
        for (const auto& o : engine.world().objects())
            if (o->compareTag("Enemy") || o->name().rfind("Chest", 0) == 0) engine.world().requestRemoval(*o);
        engine.frame(kFrame);

        GameObject& player = *engine.world().findWithTag("Player");
        player.getComponent<ArtScript>()->health = 1 << 30;
        hero = &player.transform();
        heroStart = hero->position();
        Vec3 at = heroStart;
        Template fighter = game.loader.templates().get("Enemy");
        for (int i = 0; i < kEnemies; ++i) {
            // From 1.5 to 33 units ahead of the hero: on the first stretch of ground, short of the pit.
            float dx = 1.5f + 31.5f * static_cast<float>(i) / kEnemies;
            GameObject& e = fighter.build(engine, Vec3(at.x + dx, at.y, 0), Quat(1, 0, 0, 0));
            GameObject& point = engine.world().create("Point");
            point.transform().setPosition(e.transform().position());
            ArtGroundFighter& enemy = *e.getComponent<ArtGroundFighter>();
            enemy.point = &point.transform();
            enemy.stoppingDistance = 1000;
            enemy.a = 0; // never close enough to stop: always on the move
            enemies.push_back(&enemy);
        }
        for (int i = 0; i < 10; ++i)
            frame();
    }

    // The hero runs to and fro over 16 units, so the crowd keeps running after it.
    void runHero() {
        hero->setPosition(heroStart +
                          Vec3(8.0f + 8.0f * std::sin(0.03f * static_cast<float>(++frames)), 0, 0));
    }
    void frame() {
        runHero();
        engine.frame(kFrame);
    }

    int chasing() const {
        int n = 0;
        for (const ArtGroundFighter* e : enemies)
            n += e->flags().angry ? 1 : 0;
        return n;
    }
};

void BM_LevelFrame200ChasingFighters(benchmark::State& state) {
    ChaseLevel level;
    for (auto _ : state)
        level.frame();
    state.counters["chasing"] = level.chasing();
}
BENCHMARK(BM_LevelFrame200ChasingFighters)->Unit(benchmark::kMillisecond);

// The fighters' behaviours alone: one frame's update of every fighter.
void BM_UpdateOf200ChasingFighters(benchmark::State& state) {
    ChaseLevel level;
    for (auto _ : state) {
        level.runHero();
        for (ArtGroundFighter* e : level.enemies)
            e->update();
    }
    state.counters["chasing"] = level.chasing();
}
BENCHMARK(BM_UpdateOf200ChasingFighters)->Unit(benchmark::kMillisecond);

// The physics step of that level alone, after the fighters have moved as they do each frame.
void BM_PhysicsStepWith200ChasingFighters(benchmark::State& state) {
    ChaseLevel level;
    PhysicsWorld& physics = *level.engine.module<PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        level.runHero();
        for (ArtGroundFighter* e : level.enemies)
            e->update();
        state.ResumeTiming();
        physics.fixedStep(level.engine, static_cast<float>(kFrame));
    }
}
BENCHMARK(BM_PhysicsStepWith200ChasingFighters)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace triada
