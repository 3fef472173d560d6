#include "LevelRig.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

#include <benchmark/benchmark.h>

namespace triada::bench {
namespace {

const char* const kLevel = "Art 1";

void report(benchmark::State& state, const LevelRig& rig) {
    state.counters["objects"] = rig.objects();
}

// A whole frame of the headless game on "Art 1" and its denser copies (1x, 2x, ... 16x).
void BM_HeadlessFrame(benchmark::State& state) {
    LevelRig rig(kLevel, int(state.range(0)), false);
    for (auto _ : state)
        rig.engine().frame(1.0 / 60.0);
    report(state, rig);
}

// One physics step with its trigger contacts.
void BM_PhysicsStep(benchmark::State& state) {
    LevelRig rig(kLevel, int(state.range(0)), false);
    PhysicsWorld& physics = *rig.engine().module<PhysicsWorld>();
    for (auto _ : state)
        physics.fixedStep(rig.engine(), 0.02f);
    report(state, rig);
}

// Gathering, sorting and drawing one frame with the software renderer into a surface.
void BM_DrawFrame(benchmark::State& state) {
    LevelRig rig(kLevel, int(state.range(0)), true);
    Engine& e = rig.engine();
    RenderModule& render = *e.module<RenderModule>();
    UiModule& ui = *e.module<UiModule>();
    for (auto _ : state) {
        render.beginFrame(e);
        ui.lateUpdate(e);
        render.lateUpdate(e);
        render.render(e);
    }
    report(state, rig);
}

BENCHMARK(BM_HeadlessFrame)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace triada::bench
