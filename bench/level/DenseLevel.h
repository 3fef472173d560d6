#pragma once

#include <nlohmann/json.hpp>

namespace triada::bench {

// Objects in a scene document, children included.
int objectCount(const nlohmann::json& scene);

// A denser copy of a level: more coins and platforms spread over its play area, above the
// hero's start so nobody collects them, until the scene holds `factor` times its objects.
nlohmann::json denseCopy(const nlohmann::json& scene, int factor);

} // namespace triada::bench
