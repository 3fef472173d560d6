#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/scene_io/TiledMapReader.h"

#include <benchmark/benchmark.h>

namespace triada {
namespace {

// A headless game as the levels run in it: every type, the engine modules, the real assets.
struct Game {
    TypeRegistry types;
    MemoryPreferencesStore prefs;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SceneLoader> loader;

    Game() {
        types.add<Transform>("Transform");
        registerAllTypes(types);
        engine = std::make_unique<Engine>(types, prefs);
        loader = std::make_unique<SceneLoader>(*engine, TRIADA_BENCH_ASSETS);
        SceneLoader::readLayers(*engine, TRIADA_BENCH_ASSETS);
        engine->scenes().setBuildOrder(SceneLoader::readBuildOrder(TRIADA_BENCH_ASSETS));
        engine->scenes().setSource([this](Engine&, const std::string& name) { loader->load(name); });
        AppOptions opt;
        opt.headless = true;
        opt.assetsDir = TRIADA_BENCH_ASSETS;
        installGameModules(*engine, opt);
    }
};

// Loading a level scene whole: its frame, its map (or its scene file) and the first frame.
void BM_LoadLevel(benchmark::State& state, const char* scene) {
    Game game;
    for (auto _ : state) {
        game.engine->scenes().loadNow(scene);
        game.engine->frame(0.02);
    }
}
BENCHMARK_CAPTURE(BM_LoadLevel, Art3FromItsMap, "Art 3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Art2FromItsSceneFile, "Art 2")->Unit(benchmark::kMillisecond);

// Reading and checking the map file alone.
void BM_ReadMap(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TiledMapReader::readFile(std::string(TRIADA_BENCH_ASSETS) + "/levels/Art 3.tmj"));
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);

// One frame of a map level in play, to compare with the levels written as scene files.
void BM_LevelFrame(benchmark::State& state, const char* scene) {
    Game game;
    game.engine->scenes().loadNow(scene);
    for (auto _ : state) game.engine->frame(0.02);
}
BENCHMARK_CAPTURE(BM_LevelFrame, Art3, "Art 3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Art2, "Art 2")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace triada

BENCHMARK_MAIN();
