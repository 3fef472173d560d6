#include "LevelRig.h"

#include "DenseLevel.h"
#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"

namespace triada::bench {

LevelRig::LevelRig(const std::string& scene, int factor, bool offscreen) {
    const std::string assets = TRIADA_BENCH_ASSETS;
    types_.add<Transform>("Transform");
    registerAllTypes(types_);
    engine_ = std::make_unique<Engine>(types_, prefs_);
    loader_ = std::make_unique<SceneLoader>(*engine_, assets);
    SceneLoader::readLayers(*engine_, assets);
    engine_->scenes().setBuildOrder(SceneLoader::readBuildOrder(assets));
    nlohmann::json dense = denseCopy(SceneLoader::readJsonFile(assets + "/scenes/" + scene + ".json"), factor);
    objects_ = objectCount(dense);
    engine_->scenes().setSource([this, scene, dense](Engine&, const std::string& name) {
        if (name == scene)
            loader_->loadDocument(dense, scene + " (dense copy)");
        else
            loader_->load(name);
    });
    AppOptions options;
    options.headless = true;
    options.assetsDir = assets;
    if (offscreen) options.screenshotFile = "unused.png"; // makes the offscreen renderer
    installGameModules(*engine_, options);
    engine_->scenes().loadNow(scene);
    frames(120); // the hero lands, textures and texts are made
}

void LevelRig::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0 / 60.0);
}

} // namespace triada::bench
