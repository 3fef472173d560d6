#pragma once

#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace triada::testing {

// A headless engine with every game type registered and the headless engine modules
// installed, an in-memory store, and the project's assets. Step it with `frames(n)`.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : engine(makeTypes(), prefs), loader(engine, TRIADA_TEST_ASSETS) {
        SceneLoader::readLayers(engine, TRIADA_TEST_ASSETS);
        engine.scenes().setBuildOrder(SceneLoader::readBuildOrder(TRIADA_TEST_ASSETS));
        engine.scenes().setSource([this](Engine&, const std::string& name) { loader.load(name); });
        AppOptions opt;
        opt.headless = true;
        opt.assetsDir = TRIADA_TEST_ASSETS;
        installGameModules(engine, opt);
    }

    // Builds a scene from JSON text, replacing whatever is loaded.
    void loadJson(const std::string& json) {
        engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
    }
    void loadScene(const std::string& name) { engine.scenes().loadNow(name); }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    GameObject* obj(const std::string& name) { return engine.world().findIncludingInactive(name); }

    static TypeRegistry& makeTypes() {
        static TypeRegistry* types = [] {
            auto* t = new TypeRegistry;
            t->add<Transform>("Transform");
            registerAllTypes(*t);
            return t;
        }();
        return *types;
    }

    MemoryPreferencesStore prefs;
    Engine engine;
    SceneLoader loader;
};

} // namespace triada::testing
