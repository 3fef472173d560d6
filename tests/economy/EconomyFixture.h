#pragma once

#include "support/GameFixture.h"

#include "platform/core/Log.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace triada::testing {

// The game fixture with a build order of its own: scenes named here are built from JSON text
// kept in `sceneTexts` (a scene without text is empty), so level loads can be followed without
// level files. Log lines are captured.
class EconomyFixture : public GameFixture {
protected:
    EconomyFixture() {
        Log::setSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) errors.push_back(line);
        });
    }
    ~EconomyFixture() override { Log::setSink({}); }

    // Replaces the build order; `scenes` maps build index to name.
    void useScenes(const std::map<int, std::string>& scenes) {
        BuildOrder order;
        for (auto& [index, name] : scenes) order.add(index, name);
        engine.scenes().setBuildOrder(order);
        engine.scenes().setSource([this](Engine&, const std::string& name) {
            ++builds[name];
            if (onBuild) onBuild(name);
            auto it = sceneTexts.find(name);
            if (it != sceneTexts.end()) loader.loadDocument(Json::parse(it->second), name + ".json");
        });
    }

    // Runs frames of `dt` until `seconds` of game time have passed.
    void run(double seconds, double dt = 0.1) {
        for (double t = 0; t + 1e-9 < seconds; t += dt) engine.frame(dt);
    }

    std::map<std::string, std::string> sceneTexts;
    std::map<std::string, int> builds;
    std::function<void(const std::string&)> onBuild;
    std::vector<std::string> errors;
};

} // namespace triada::testing
