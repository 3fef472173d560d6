#include "game/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/scene_io/MapSceneBuilder.h"
#include "platform/scene_io/TiledMapReader.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace triada {
namespace {

std::optional<std::string> benchTileset(const std::string& path) {
    std::ifstream in(std::string(TRIADA_BENCH_MAPS) + "/" + path);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A square map whose solid layer is a checkerboard: no two tiles merge, so every other cell
// becomes its own collider and its own sprite, the worst case for the loader.
std::string checkerboardMap(int n) {
    nlohmann::json data = nlohmann::json::array();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) data.push_back((x + y) % 2 == 0 ? 1 : 0);
    nlohmann::json map = {
        {"type", "map"},      {"version", "1.8"},    {"orientation", "orthogonal"}, {"renderorder", "right-down"},
        {"width", n},         {"height", n},         {"tilewidth", 32},             {"tileheight", 32},
        {"infinite", false},  {"nextlayerid", 3},    {"nextobjectid", 2},
        {"tilesets", {{{"firstgid", 1}, {"source", "t.tsj"}}}},
        {"layers",
         {{{"type", "tilelayer"}, {"id", 1}, {"name", "Ground"}, {"width", n}, {"height", n}, {"x", 0}, {"y", 0},
           {"opacity", 1}, {"visible", true}, {"data", data},
           {"properties", {{{"name", "solid"}, {"type", "bool"}, {"value", true}}}}},
          {{"type", "objectgroup"}, {"id", 2}, {"name", "Things"}, {"draworder", "topdown"}, {"opacity", 1},
           {"visible", true}, {"x", 0}, {"y", 0},
           {"objects",
            {{{"id", 1}, {"name", "Start"}, {"type", "HeroStart"}, {"point", true}, {"x", 16}, {"y", 16},
              {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}}}}}}}};
    return map.dump();
}

// Reading, building and the first frame of an n x n checkerboard map (n = the argument): the
// time per tile should stay flat from 256 to 1024.
void BM_LoadCheckerboard(benchmark::State& state) {
    static HeadlessGame game(TRIADA_BENCH_ASSETS);
    const int n = static_cast<int>(state.range(0));
    const std::string text = checkerboardMap(n);
    using Clock = std::chrono::steady_clock;
    double read = 0, build = 0, frame = 0;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    for (auto _ : state) {
        auto t = Clock::now();
        TiledMap map = TiledMapReader::parse(text, "checkerboard.tmj", benchTileset);
        read += since(t);
        t = Clock::now();
        game.engine.replaceScene([&] {
            MapSceneBuilder(game.engine, game.loader.templates(), map, nullptr).build();
        });
        build += since(t);
        t = Clock::now();
        game.engine.frame(0.02);
        frame += since(t);
        state.PauseTiming();
        game.engine.replaceScene([] {});
        state.ResumeTiming();
    }
    state.counters["tiles"] = n * n;
    // Seconds of each phase: reading the file, building the scene, its first frame.
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["build"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["frame"] = benchmark::Counter(frame, benchmark::Counter::kAvgIterations);
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(n) * n, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadCheckerboard)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading a map whose one object carries n custom properties (n = the argument): the time per
// property should stay flat from 10,000 to 100,000.
void BM_ReadManyProperties(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    nlohmann::json map = nlohmann::json::parse(checkerboardMap(2));
    nlohmann::json props = nlohmann::json::array();
    for (int i = 0; i < n; ++i) props.push_back({{"name", "p" + std::to_string(i)}, {"type", "int"}, {"value", i}});
    map["layers"][1]["objects"].push_back({{"id", 2}, {"name", "Busy"}, {"type", "Coin"}, {"point", true}, {"x", 48},
                                           {"y", 16}, {"width", 0}, {"height", 0}, {"rotation", 0},
                                           {"visible", true}, {"properties", props}});
    const std::string text = map.dump();
    for (auto _ : state) benchmark::DoNotOptimize(TiledMapReader::parse(text, "busy.tmj", benchTileset));
    state.counters["per_property"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadManyProperties)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace triada
