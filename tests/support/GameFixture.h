#pragma once

#include "game/HeadlessGame.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace triada::testing {

// A headless engine with every game type registered and the headless engine modules
// installed, an in-memory store, and the project's assets. Step it with `frames(n)`.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : game(TRIADA_TEST_ASSETS) {}

    // Builds a scene from JSON text, replacing whatever is loaded.
    void loadJson(const std::string& json) {
        engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
    }
    void loadScene(const std::string& name) { engine.scenes().loadNow(name); }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // The end of a frame's updates alone (the HUD writes the hero's bars there), for a test that
    // called the hero directly between frames.
    void lateUpdates() { engine.world().runLateUpdates(); }
    GameObject* obj(const std::string& name) { return engine.world().findIncludingInactive(name); }

    static TypeRegistry& makeTypes() { return HeadlessGame::types(); }

    HeadlessGame game;
    MemoryPreferencesStore& prefs = game.prefs;
    Engine& engine = game.engine;
    SceneLoader& loader = game.loader;
};

} // namespace triada::testing
