/*
 * Builds a headless game on a denser copy of one scene and runs it for 120 frames, so that
 * benchmarks start from a level already in play.
 */
#include "LevelRig.h"

#include "DenseLevel.h"

namespace triada::bench {

LevelRig::LevelRig(const std::string& scene, int factor, bool offscreen) {
    const std::string assets = TRIADA_BENCH_ASSETS;
    AppOptions options;
    if (offscreen) options.screenshotFile = "unused.png"; // makes the offscreen renderer
    game_ = std::make_unique<HeadlessGame>(assets, options);
    nlohmann::json dense = denseCopy(SceneLoader::readJsonFile(assets + "/scenes/" + scene + ".json"), factor);
    objects_ = objectCount(dense);
    SceneLoader& loader = game_->loader;
    // Set before loadNow so that the load gets the dense document, which is captured by value
    // because the source outlives this constructor.
    game_->engine.scenes().setSource([&loader, scene, dense](Engine&, const std::string& name) {
        if (name == scene)
            loader.loadDocument(dense, scene + " (dense copy)");
        else
            loader.load(name);
    });
    game_->engine.scenes().loadNow(scene);
    frames(120); // the hero lands, textures and texts are made
}

void LevelRig::frames(int n) {
    for (int i = 0; i < n; ++i) game_->engine.frame(1.0 / 60.0);
}

} // namespace triada::bench
