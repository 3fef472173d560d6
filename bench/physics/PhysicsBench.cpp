#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/MemoryPreferencesStore.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace triada {
namespace {

// A level-sized scene: 200 ground tiles in a row, 300 dynamic crates and balls dropped on it
// (some with a trigger, like the enemies' hop sensors), settled for two seconds.
struct Level {
    MemoryPreferencesStore prefs;
    TypeRegistry types;
    std::unique_ptr<Engine> engine;
    PhysicsWorld* physics = nullptr;

    Level() {
        types.add<Transform>("Transform");
        registerPhysicsTypes(types);
        engine = std::make_unique<Engine>(types, prefs);
        physics = &engine->addModule(std::make_unique<PhysicsWorld>(*engine));
        World& w = engine->world();
        for (int i = 0; i < 200; ++i) {
            GameObject& tile = w.create("Tile");
            tile.setLayer(8);
            tile.transform().setPosition(Vec3(i * 1.0f - 100.0f, -0.5f, 0));
            tile.addComponent<BoxCollider2D>().setSize(Vec2(1, 1));
        }
        for (int i = 0; i < 300; ++i) {
            GameObject& g = w.create("Body");
            g.setLayer(9);
            g.transform().setPosition(Vec3((i % 100) * 1.9f - 95.0f, 1.0f + (i / 100) * 1.5f, 0));
            auto& rb = g.addComponent<Rigidbody2D>();
            if (i % 3 == 0) rb.setFreezeRotation(true);
            if (i % 2 == 0)
                g.addComponent<BoxCollider2D>().setSize(Vec2(0.8f, 0.8f));
            else
                g.addComponent<CircleCollider2D>().setRadius(0.4f);
            if (i % 10 == 0) {
                auto& sensor = g.addComponent<CircleCollider2D>();
                sensor.setRadius(0.6f);
                sensor.setTrigger(true);
            }
        }
        for (int i = 0; i < 100; ++i)
            engine->frame(0.02);
    }
};

// One fixed step of the settled level (solver, write-back and trigger contacts).
void BM_Step300Bodies(benchmark::State& state) {
    Level level;
    for (auto _ : state)
        level.physics->fixedStep(*level.engine, 0.02f);
    state.counters["bodies"] = static_cast<double>(level.physics->bodyCount());
}
BENCHMARK(BM_Step300Bodies)->Unit(benchmark::kMicrosecond);

// One step with the bodies kept awake: every crate is nudged before the step, the costliest case.
void BM_Step300BodiesAwake(benchmark::State& state) {
    Level level;
    std::vector<Rigidbody2D*> bodies = level.engine->world().findBehaviours<Rigidbody2D>();
    float sign = 1.0f;
    for (auto _ : state) {
        sign = -sign;
        for (Rigidbody2D* rb : bodies)
            rb->setVelocity(Vec2(sign * 0.5f, rb->velocity().y));
        level.physics->fixedStep(*level.engine, 0.02f);
    }
}
BENCHMARK(BM_Step300BodiesAwake)->Unit(benchmark::kMicrosecond);

// The ground checks and strikes of a busy frame: 100 circle queries over the level.
void BM_OverlapCircle100(benchmark::State& state) {
    Level level;
    unsigned mask = (1u << 8) | (1u << 9);
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            found += level.physics->overlapCircle(Vec2(i * 1.9f - 95.0f, 0.1f), 0.3f, mask).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OverlapCircle100)->Unit(benchmark::kMicrosecond);

// Step plus queries: what one fixed step of a level costs the frame.
void BM_StepAndQueries(benchmark::State& state) {
    Level level;
    std::vector<Rigidbody2D*> bodies = level.engine->world().findBehaviours<Rigidbody2D>();
    float sign = 1.0f;
    for (auto _ : state) {
        sign = -sign;
        for (Rigidbody2D* rb : bodies)
            rb->setVelocity(Vec2(sign * 0.5f, rb->velocity().y));
        level.physics->fixedStep(*level.engine, 0.02f);
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(
                level.physics->overlapCircle(Vec2(i * 1.9f - 95.0f, 0.1f), 0.3f, 1u << 8));
    }
}
BENCHMARK(BM_StepAndQueries)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace triada
