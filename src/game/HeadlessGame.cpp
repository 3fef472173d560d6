/*
 * Prepares a windowless game: layers, build order and the scene source come first, then the engine
 * modules.
 */
#include "game/HeadlessGame.h"

#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

HeadlessGame::HeadlessGame(const std::string& assets, AppOptions options)
    : engine(types(), prefs), loader(engine, assets) {
    SceneLoader::readLayers(engine, assets);
    engine.scenes().setBuildOrder(SceneLoader::readBuildOrder(assets));
    // Captures this, so the game must stay at its address while its engine can load scenes.
    engine.scenes().setSource([this](Engine&, const std::string& name) { loader.load(name); });
    // Overrides whatever the caller passed.
    options.headless = true;
    options.assetsDir = assets;
    installGameModules(engine, options);
}

TypeRegistry& HeadlessGame::types() {
    // Built on the first call and never deleted, so the registry outlives each engine that refers
    // to it.
    static TypeRegistry* all = [] {
        auto* r = new TypeRegistry;
        r->add<Transform>("Transform");
        registerAllTypes(*r);
        return r;
    }();
    return *all;
}

} // namespace triada
