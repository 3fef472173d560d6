// The reader's fuzz target: map text read as a level map. A bad map must end in a SceneDataError; a
// map that reads must merge and place without breaking the merger's promise. Anything else
// (another exception, a crash, a sanitizer report) is a fault.

#include "MapFuzzTargets.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/TileMerger.h"
#include "platform/scene_io/TiledMapReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The one external tileset a fuzzed map may name.
const char* kTileset = R"({"type":"tileset","name":"T","tilecount":3,"tiles":[
 {"id":0,"properties":[{"name":"sprite","type":"string","value":"GroundTop"}]},
 {"id":1,"properties":[{"name":"sprite","type":"string","value":"Ground"},{"name":"stretch","type":"bool","value":true}]},
 {"id":2,"properties":[{"name":"sprite","type":"string","value":"Platform"},{"name":"color","type":"color","value":"#80ff0000"}]}]})";

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "map fuzz: %s\n", what);
    std::abort();
}

void checkMerge(const triada::TiledTileLayer& layer, bool anyValue) {
    std::vector<uint8_t> covered(layer.gids.size(), 0);
    for (const auto& r : triada::TileMerger::merge(layer.gids, layer.width, layer.height, anyValue))
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                size_t i = static_cast<size_t>(y) * layer.width + x;
                if (x < 0 || y < 0 || x >= layer.width || y >= layer.height || !layer.gids[i] || covered[i]++)
                    fault("a merged rectangle covers an empty, outside or already covered cell");
                if (!anyValue && layer.gids[i] != r.value) fault("a merged rectangle mixes tiles");
            }
    for (size_t i = 0; i < covered.size(); ++i)
        if (layer.gids[i] && !covered[i]) fault("a filled cell is left out of every rectangle");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        triada::TiledMap map = triada::TiledMapReader::parse(text, "fuzz.tmj", [](const std::string& path) {
            return path == "t.tsj" ? std::optional<std::string>(kTileset) : std::nullopt;
        });
        for (const auto& layer : map.tileLayers) {
            checkMerge(layer, true);
            checkMerge(layer, false);
        }
        for (const auto& o : map.objects) {
            triada::Vec2 c = map.objectCentre(o), s = map.objectSize(o);
            if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(s.x) || !std::isfinite(s.y))
                fault("an object lands at a point that is not finite");
        }
    } catch (const triada::SceneDataError& e) {
        if (std::string(e.what()).rfind("fuzz.tmj: ", 0) != 0) fault("an error that does not name the map");
    }
    return 0;
}
