// The second half of the map loader under fuzzing: maps that read are built into a running game
// (every type registered, the game's templates, the engine modules headless) and played for a
// frame. A bad map must end in a SceneDataError naming it; nothing may crash.

#include "MapFuzzTargets.h"
#include "game/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/MapSceneBuilder.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/scene_io/TiledMapReader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace triada {
namespace {


std::optional<std::string> testTileset(const std::string& path) {
    if (path != "t.tsj") return std::nullopt;
    std::ifstream in(std::string(TRIADA_FUZZ_MAPS) + "/t.tsj");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace
} // namespace triada

FuzzStats fuzzStats;

int buildFuzzedMap(const uint8_t* data, size_t size) {
    using namespace triada;
    static HeadlessGame game(TRIADA_FUZZ_ASSETS);
    TiledMap map;
    try {
        map = TiledMapReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tmj", testTileset);
    } catch (const SceneDataError&) {
        return 0; // the reader's half, fuzzed on its own
    }
    ++fuzzStats.read;
    Engine& engine = game.engine;
    try {
        engine.replaceScene([&] {
            // The sound the test maps' coins name, as a frame would hold it.
            engine.world().create("AudioCoin").attach(engine.types().find("AudioSource")->create());
            MapSceneBuilder(engine, game.loader.templates(), map, [&engine](const std::string& path) {
                return engine.world().findIncludingInactive(path);
            }).build();
        });
        engine.frame(0.02);
        ++fuzzStats.built;
    } catch (const SceneDataError& e) {
        if (std::string(e.what()).rfind("fuzz.tmj: ", 0) != 0) {
            std::fprintf(stderr, "map fuzz: an error that does not name the map: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
