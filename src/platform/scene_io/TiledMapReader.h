#pragma once

#include "platform/scene_io/TiledMap.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace triada {

// Reads and checks a Tiled JSON map (orthogonal, finite, CSV tile data) saved by Tiled 1.8 or
// later, with embedded tilesets or external `.tsj` ones beside it. Every mistake is a
// SceneDataError naming the file and the layer, object, tileset or property it is about;
// nothing in a file can make reading crash, loop or take memory beyond the size limits below.
class TiledMapReader {
public:
    // Returns the text of an external tileset by its path relative to the map's folder, or
    // nothing when there is no such file.
    using FileSource = std::function<std::optional<std::string>(const std::string& relativePath)>;

    static constexpr size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxSide = 4096;          // tiles
    static constexpr size_t kMaxCells = 1u << 20;  // per layer
    static constexpr size_t kMaxLayers = 64;
    static constexpr size_t kMaxObjects = 20000;
    static constexpr uint32_t kMaxTiles = 1u << 16; // per tileset
    static constexpr int kMaxGroupDepth = 8;

    // Reads `path` and the tilesets it names from the files beside it.
    static TiledMap readFile(const std::string& path);
    // Reads map text; `file` names it in errors.
    static TiledMap parse(std::string_view text, const std::string& file, const FileSource& tilesets);
};

} // namespace triada
