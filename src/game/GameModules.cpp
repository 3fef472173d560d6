#include "game/GameModules.h"

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#ifdef HAVE_TRIADA_PHYSICS
#include "platform/physics/PhysicsWorld.h"
#endif
#ifdef HAVE_TRIADA_RENDER
#include "platform/render/RenderModule.h"
#endif
#ifdef HAVE_TRIADA_AUDIO
#include "platform/audio/AudioModule.h"
#endif
#ifdef HAVE_TRIADA_ANIM
#include "platform/anim/AnimationModule.h"
#endif
#ifdef HAVE_TRIADA_ADS
#include "platform/ads/LocalAdNetwork.h"
#endif
#ifdef HAVE_TRIADA_UI
#include "platform/ui/UiModule.h"
#endif
#ifdef HAVE_TRIADA_INPUT
#include "platform/input/InputModule.h"
#endif

namespace triada {

void installGameModules(Engine& engine, const AppOptions& options) {
#ifdef HAVE_TRIADA_PHYSICS
    auto physics = std::make_unique<PhysicsWorld>(engine);
    physics->loadSettings(options.assetsDir);
    engine.addModule(std::move(physics));
#endif
#ifdef HAVE_TRIADA_ANIM
    engine.addModule(std::make_unique<AnimationModule>(options.assetsDir));
#endif
#ifdef HAVE_TRIADA_AUDIO
    engine.addModule(std::make_unique<AudioModule>(options.headless ? AudioModule::Mode::Silent
                                                                    : AudioModule::Mode::Device));
#endif
#ifdef HAVE_TRIADA_RENDER
    std::unique_ptr<RenderModule> render;
    if (!options.headless)
        render = RenderModule::windowed("Триада", options.width, options.height);
    else if (!options.screenshotFile.empty())
        render = RenderModule::offscreen(options.width, options.height);
    else
        render = RenderModule::headless(options.width, options.height);
    if (options.fullscreen && render->mode() == RenderModule::Mode::Windowed) render->setFullscreen(true);
    render->setArtDirectory(options.assetsDir + "/art");
    RenderModule& renderer = engine.addModule(std::move(render));
#endif
#ifdef HAVE_TRIADA_INPUT
    // Keys and pad buttons press on-screen buttons, so input comes before the UI's pointer routing.
    engine.addModule(std::make_unique<InputModule>(InputBindings::fromFile(options.assetsDir + "/input_bindings.json")));
#endif
#ifdef HAVE_TRIADA_UI
    UiModule& ui = engine.addModule(std::make_unique<UiModule>(engine));
#ifdef HAVE_TRIADA_RENDER
    ui.setDrawQueue(&renderer.queue());
    ui.trackScreen([&renderer] { return renderer.screenSize(); }, [&renderer] { return renderer.pixelScale(); });
#endif
#endif
#ifdef HAVE_TRIADA_ADS
    // The advert network the advert manager talks to; settings from assets/ads.json.
    engine.addModule(options.assetsDir.empty() ? std::make_unique<LocalAdNetwork>(engine)
                                               : LocalAdNetwork::fromAssets(engine, options.assetsDir));
#endif
    (void)engine;
    (void)options;
}

bool saveGameScreenshot(Engine& engine, const std::string& path) {
#ifdef HAVE_TRIADA_RENDER
    if (auto* render = engine.module<RenderModule>()) return render->saveScreenshot(path);
#endif
    (void)engine;
    (void)path;
    Log::error("no renderer to take a screenshot with");
    return false;
}

} // namespace triada
