#include "game/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/scene_io/TiledMapReader.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace triada {
namespace {


// Loading a level scene whole: its frame, its map (or its scene file) and the first frame.
void BM_LoadLevel(benchmark::State& state, const char* scene) {
    HeadlessGame game(TRIADA_BENCH_ASSETS);
    for (auto _ : state) {
        game.engine.scenes().loadNow(scene);
        game.engine.frame(0.02);
    }
}

// Reading and checking the map file alone.
void BM_ReadMap(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TiledMapReader::readFile(std::string(TRIADA_BENCH_ASSETS) + "/levels/Art 3.tmj"));
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);

// One frame of a map level in play, to compare with the levels written as scene files.
void BM_LevelFrame(benchmark::State& state, const char* scene) {
    HeadlessGame game(TRIADA_BENCH_ASSETS);
    game.engine.scenes().loadNow(scene);
    for (auto _ : state) game.engine.frame(0.02);
}

// The game levels of the build order: Art 1-15, Kira 1-15, Fill 1-15.
bool isChapterLevel(int index) {
    return (index >= 1 && index <= 25) || (index >= 31 && index <= 35) || (index >= 41 && index <= 55);
}

} // namespace
} // namespace triada

// Every game level's load, and a frame of the first, a middle and the last level of each
// chapter (the finales hold the most enemies).
int main(int argc, char** argv) {
    using namespace triada;
    static std::vector<std::string> scenes;
    const BuildOrder order = SceneLoader::readBuildOrder(TRIADA_BENCH_ASSETS);
    for (const auto& [index, name] : order.entries())
        if (isChapterLevel(index)) scenes.push_back(name);
    for (const std::string& scene : scenes) {
        benchmark::RegisterBenchmark(("BM_LoadLevel/" + scene).c_str(), BM_LoadLevel, scene.c_str())
            ->Unit(benchmark::kMillisecond);
        if (scene.ends_with(" 2") || scene.ends_with(" 8") || scene.ends_with(" 15"))
            benchmark::RegisterBenchmark(("BM_LevelFrame/" + scene).c_str(), BM_LevelFrame, scene.c_str())
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
