#include "DenseLevel.h"

#include <cmath>
#include <string>
#include <vector>

namespace triada::bench {

namespace {

int countIn(const nlohmann::json& objects) {
    int n = 0;
    for (const auto& o : objects) {
        ++n;
        if (o.contains("children")) n += countIn(o["children"]);
    }
    return n;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Where copy `i` of a coin or a platform goes: a grid over the level's length, in rows above
// the ground the hero walks on.
nlohmann::json placed(nlohmann::json obj, int i, bool platform) {
    constexpr float kLeft = -10.0f, kLength = 96.0f;
    float x = kLeft + std::fmod(float(i) * 1.37f, kLength);
    float y = platform ? 1.0f + float(i % 4) * 1.3f : -0.4f + float(i % 6) * 0.75f;
    float z = obj.contains("position") && obj["position"].size() > 2 ? obj["position"][2].get<float>() : 0.0f;
    obj["position"] = {x, y, z};
    obj["name"] = obj["name"].get<std::string>() + " copy " + std::to_string(i);
    return obj;
}

} // namespace

int objectCount(const nlohmann::json& scene) {
    return countIn(scene["objects"]);
}

nlohmann::json denseCopy(const nlohmann::json& scene, int factor) {
    nlohmann::json out = scene;
    std::vector<const nlohmann::json*> coins, platforms;
    for (const auto& o : scene["objects"]) {
        std::string name = o.value("name", "");
        if (startsWith(name, "Coin ")) coins.push_back(&o);
        if (startsWith(name, "Platform ")) platforms.push_back(&o);
    }
    if (coins.empty() || platforms.empty()) return out;
    int target = objectCount(scene) * factor;
    int have = objectCount(scene);
    // Three coins to a platform, as in the level itself.
    for (int i = 0; have < target; ++i, ++have) {
        bool platform = i % 4 == 3;
        const auto& from = platform ? *platforms[size_t(i) % platforms.size()] : *coins[size_t(i) % coins.size()];
        out["objects"].push_back(placed(from, i, platform));
    }
    return out;
}

} // namespace triada::bench
