#pragma once

#include "platform/core/Errors.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

namespace triada::testing {

// One small map in the forms of each Tiled version: a numeric format version (before 1.6),
// objects' kind in "type" (1.8, 1.10+) or "class" (1.9), and one saved by Tiled 1.8 itself.
inline const char* const kVersionMaps[] = {"v1_2_number.tmj", "v1_8_type.tmj", "v1_9_class.tmj", "v1_10_type.tmj",
                                           "tiled_1_8_saved.tmj"};

// The small test maps of maps/ and the tilesets beside them.
inline std::string mapsFile(const std::string& name) {
    std::ifstream in(std::string(TRIADA_TEST_MAPS) + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
inline std::optional<std::string> mapsTileset(const std::string& path) {
    std::ifstream in(std::string(TRIADA_TEST_MAPS) + "/" + path);
    if (!in) return std::nullopt;
    return mapsFile(path);
}
inline nlohmann::json mapsJson(const std::string& name) {
    return nlohmann::json::parse(mapsFile(name));
}

// The message of the SceneDataError that `load` throws; a test failure when it throws none.
inline std::string sceneError(const std::function<void()>& load) {
    try {
        load();
    } catch (const SceneDataError& e) {
        return e.what();
    }
    ADD_FAILURE() << "loaded without an error";
    return {};
}

} // namespace triada::testing
