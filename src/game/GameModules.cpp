/*
 * Builds the engine modules of one run from its launch options and wires them together, then
 * answers later queries about the renderer. The engine takes ownership of each module, and the
 * references kept here serve to connect one to another. The order carries meaning: the renderer
 * exists before the UI and menus that borrow its draw queue, input comes before the UI, and the
 * player's settings come after everything they act on.
 */
#include "game/GameModules.h"

#include "platform/ads/LocalAdNetwork.h"
#include "platform/anim/AnimationModule.h"
#include "platform/app/AppOptions.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputModule.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/input/ActionBindings.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsModule.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"
#include "world/HitFeedback.h"
#include "world/LevelDoneCard.h"
#include "world/WorldLook.h"

namespace triada {

namespace {
// Headless is decided first, so a renderer name matters only with a window.
std::unique_ptr<RenderModule> makeRenderer(const AppOptions& options) {
    if (!options.headless) {
        using Choice = RenderModule::RendererChoice;
        // Any name other than "gpu" or "software", a misspelt one included, falls back to Auto.
        Choice choice = options.renderer == "gpu"        ? Choice::Gpu
                        : options.renderer == "software" ? Choice::Software
                                                         : Choice::Auto;
        return RenderModule::windowed("Триада", options.width, options.height, choice);
    }
    // Without a window, naming a screenshot file selects the offscreen renderer instead of the
    // headless one.
    if (!options.screenshotFile.empty()) return RenderModule::offscreen(options.width, options.height);
    return RenderModule::headless(options.width, options.height);
}
} // namespace

void installGameModules(Engine& engine, const AppOptions& options) {
    auto physics = std::make_unique<PhysicsWorld>(engine);
    physics->loadSettings(options.assetsDir);
    engine.addModule(std::move(physics));
    engine.addModule(std::make_unique<AnimationModule>(options.assetsDir));
    engine.addModule(
        std::make_unique<AudioModule>(options.headless ? AudioModule::Mode::Silent : AudioModule::Mode::DeviceInBackground));

    RenderModule& renderer = engine.addModule(makeRenderer(options));
    // Checks the module that was really made, not just the option, so fullscreen combined with
    // headless is ignored.
    if (options.fullscreen && renderer.mode() == RenderModule::Mode::Windowed) renderer.setFullscreen(true);
    renderer.setArtDirectory(options.assetsDir + "/art");
    engine.addModule(std::make_unique<WorldLook>());
    engine.addModule(std::make_unique<HitFeedback>());
    engine.addModule(std::make_unique<LevelDoneCard>());

    // Keys and pad buttons press on-screen buttons, so input comes before the UI's pointer routing.
    ActionBindings defaults = ActionBindings::fromFile(options.assetsDir + "/input_bindings.json");
    engine.addModule(std::make_unique<InputModule>(defaults.toInputBindings())).setPauseOnBackground("PauseButton");
    UiModule& ui = engine.addModule(std::make_unique<UiModule>(engine));
    ui.setDrawQueue(&renderer.queue());
    // The lambdas query the renderer on each call, so a changed size is picked up. They refer to
    // the module itself, not to a local, and stay valid after this function returns for as long as
    // the engine keeps the renderer.
    ui.trackScreen([&renderer] { return renderer.screenSize(); }, [&renderer] { return renderer.pixelScale(); });
    // Menus by keys and pads draw their focus ring over the UI; the hubs' and maps' back
    // buttons are all called "BackButton".
    MenuNavigator& menus = engine.addModule(std::make_unique<MenuNavigator>(ui));
    menus.setDrawQueue(&renderer.queue());
    menus.setScreenBack("BackButton");

    // The advert network the advert manager talks to; settings from assets/ads.json.
    LocalAdNetwork& ads = engine.addModule(options.assetsDir.empty()
                                               ? std::make_unique<LocalAdNetwork>(engine)
                                               : LocalAdNetwork::fromAssets(engine, options.assetsDir));
    // The UI and the menus share one test for a covering advert, so both see it start and end
    // together.
    ui.setScreenCovered([&ads] { return ads.showing().has_value(); });
    // The second callable closes the advert by pressing the centre of its close button.
    menus.setCover([&ads] { return ads.showing().has_value(); }, [&ads] { ads.press(ads.closeButtonCenter()); });

    // The arena's room service; a window may start a server of its own so the arena can be
    // tried alone.
    [[maybe_unused]] RoomClient& room = engine.addModule(std::make_unique<RoomClient>(
        engine, RoomSettings::resolve(options.server, options.assetsDir), options.assetsDir + "/templates"));
#ifdef TRIADA_SERVER_BINARY
    // A headless run does not get this permission, even in a build that defines the server binary.
    if (!options.headless) room.allowLocalServer(TRIADA_SERVER_BINARY);
#endif
    // The player's settings last: they are applied to the modules above.
    std::string settingsFile = options.settingsFile;
    // An explicit settings file wins; otherwise the path is derived from the preferences file.
    // With neither, it stays empty.
    if (settingsFile.empty() && !options.prefsFile.empty()) settingsFile = SettingsFile::besideStore(options.prefsFile);
    // The bindings are moved away here, so this has to stay below the input module, which reads
    // them first.
    SettingsModule& settings =
        engine.addModule(std::make_unique<SettingsModule>(settingsFile, std::move(defaults)));
    // Set before attach() so that a size or fullscreen given for this run is already marked when
    // the settings meet the window.
    if (options.sizeGiven || options.fullscreen) settings.keepWindowAsGiven();
    settings.attach(engine);
}

bool gameWindowHasVsync(Engine& engine) {
    // An engine without a render module answers false.
    auto* render = engine.module<RenderModule>();
    return render && render->presentsOnVsync();
}

bool saveGameScreenshot(Engine& engine, const std::string& path) {
    if (auto* render = engine.module<RenderModule>()) return render->saveScreenshot(path);
    Log::error("no renderer to take a screenshot with");
    return false;
}

} // namespace triada
