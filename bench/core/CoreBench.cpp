/*
 * Times the engine core in two benchmarks: a frame over many live behaviours, and a scene load
 * from JSON text. Both build an Engine on the one registry that types() returns, with an in-memory
 * preferences store. Setup stays outside the timed loops, so only frames, or parsing plus scene
 * replacement, are measured.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"

#include <benchmark/benchmark.h>

namespace triada {
namespace {

// A behaviour with the weight of a typical game one: a little arithmetic each frame and a
// re-armed timer now and then.
class Walker : public Behaviour {
public:
    float speed = 1.0f;
    float x = 0;
    int hits = 0;
    void update() override { x += speed * time().deltaTime(); }
    void Tick() { ++hits; }
};

TypeRegistry& types() {
    // Built once, on the first call, and never deleted, so the registry outlives every engine that
    // was given it.
    static TypeRegistry* t = [] {
        auto* r = new TypeRegistry;
        r->add<Transform>("Transform");
        r->add<Walker>("Walker", [](TypeRegistry::Builder<Walker>& b) {
            b.field("speed", &Walker::speed).field("x", &Walker::x).method("Tick", &Walker::Tick);
        });
        return r;
    }();
    return *t;
}

void BM_FrameWith1000BehavioursAnd200Timers(benchmark::State& state) {
    MemoryPreferencesStore prefs;
    // Declared after prefs, so it is destroyed first and the store outlives it.
    Engine engine(types(), prefs);
    std::vector<Walker*> walkers;
    for (int i = 0; i < 1000; ++i) walkers.push_back(&engine.world().create("w").addComponent<Walker>());
    engine.frame(0.02);
    // 200 timers pending at all times: far in the future, re-armed as they fall due.
    for (int i = 0; i < 200; ++i) walkers[static_cast<size_t>(i)]->invoke(&Walker::Tick, 1000.0f + i);
    for (auto _ : state) engine.frame(1.0 / 60.0);
    state.counters["behaviours"] = static_cast<double>(engine.world().behaviourCount());
    state.counters["timers"] = static_cast<double>(engine.timers().pending());
}
BENCHMARK(BM_FrameWith1000BehavioursAnd200Timers)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectSceneFromJson(benchmark::State& state) {
    Json doc;
    doc["objects"] = Json::array();
    for (int i = 0; i < 500; ++i) {
        Json o;
        o["name"] = "Object " + std::to_string(i);
        // Seven repeating heights: object 9 lands at (4.5, 2).
        o["position"] = {i * 0.5, (i % 7) * 1.0};
        o["components"] = Json::array({Json{{"type", "Walker"}, {"speed", 1.5}}});
        // Every tenth object gets a child, so the document describes 550 objects, 500 of them at
        // the top level.
        if (i % 10 == 0) o["children"] = Json::array({Json{{"name", "Child"}, {"position", {0, 1}}}});
        doc["objects"].push_back(o);
    }
    std::string text = doc.dump();
    MemoryPreferencesStore prefs;
    Engine engine(types(), prefs);
    SceneLoader loader(engine, "/nonexistent");
    for (auto _ : state) {
        // Parsing sits inside the callback, so each iteration pays for it as well as for the swap.
        engine.replaceScene([&] { loader.loadDocument(Json::parse(text), "bench.json"); });
        benchmark::DoNotOptimize(engine.world().objects().size());
    }
}
BENCHMARK(BM_Load500ObjectSceneFromJson)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace triada

BENCHMARK_MAIN();
