/*
 * Turns the state of the world into one drawn frame, and into a shown one when there is a window.
 * The engine's calls come in a fixed order: beginFrame empties the queue, lateUpdate moves the
 * parallax layers, render completes the queue, draws it and presents it or holds it back. The
 * queue and the last view are kept after drawing, so capture() can draw the same frame again.
 * Without a surface everything up to the finished queue still happens and the drawing is skipped.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CreationBudget.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>

namespace triada {

namespace {

// A text or pre-sized sprite not drawn for this many frames gives its texture back.
constexpr uint64_t kTextKeepFrames = 120;
// Right after a scene load a window's draw makes textures for at most this long; a frame that
// could not make all it needed is not shown (the last one stays up), for at most kMaxHeldFrames,
// so entering a scene spreads its textures over a few frames instead of one long one. Steady
// play is never held back.
constexpr double kCreationSeconds = 0.008;
constexpr int kMaxHeldFrames = 8;

} // namespace

// The module's whole state. Surface, text cache and drawer are null in headless mode, so a null
// surface is the test for it throughout; attach() sets all three together.
struct RenderModule::Impl {
    Mode mode = Mode::Headless;
    DrawQueue queue;
    Vec2 nominalSize{1280, 720};
    SpriteAtlas atlas{TRIADA_ART_DIR};
    std::unique_ptr<RenderSurface> surface;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<SdlDrawer> drawer;
    CameraView lastView;
    DrawList sprites;
    uint64_t frame = 0;
    CreationBudget budget;
    int holdable = 0; // frames after a scene load that may still be held back
    bool drawn = false;
    bool hitFlash = true;

    void attach(std::unique_ptr<RenderSurface> s) {
        surface = std::move(s);
        text = std::make_unique<TextCache>();
        atlas.setRenderer(surface->renderer());
        text->setRenderer(surface->renderer());
        atlas.setBudget(&budget);
        text->setBudget(&budget);
        // Comes last because the drawer is built from the surface's renderer and the text cache,
        // which must exist by now.
        drawer = std::make_unique<SdlDrawer>(surface->renderer(), atlas, *text);
    }
    Vec2 screenSize() const { return surface ? surface->drawableSize() : nominalSize; }
    void drawLast() { drawer->draw(queue.items(), lastView, frame); }
};

RenderModule::RenderModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

RenderModule::~RenderModule() {
    // Textures go before the renderer that made them.
    if (impl_->surface) {
        impl_->drawer.reset();
        impl_->text.reset();
        // Members are destroyed in reverse order of declaration, so the atlas would outlive the
        // surface; it has to let go of the renderer here, while that still exists.
        impl_->atlas.setRenderer(nullptr);
    }
}

std::unique_ptr<RenderModule> RenderModule::headless(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->nominalSize = {float(width), float(height)};
    return std::unique_ptr<RenderModule>(new RenderModule(std::move(impl)));
}

std::unique_ptr<RenderModule> RenderModule::offscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->mode = Mode::Offscreen;
    impl->nominalSize = {float(width), float(height)};
    impl->attach(RenderSurface::offscreen(width, height));
    return std::unique_ptr<RenderModule>(new RenderModule(std::move(impl)));
}

std::unique_ptr<RenderModule> RenderModule::windowed(std::string title, int width, int height,
                                                    RendererChoice choice) {
    auto impl = std::make_unique<Impl>();
    impl->mode = Mode::Windowed;
    impl->nominalSize = {float(width), float(height)};
    impl->attach(RenderSurface::windowed(title, width, height, choice));
    return std::unique_ptr<RenderModule>(new RenderModule(std::move(impl)));
}

RenderModule::Mode RenderModule::mode() const {
    return impl_->mode;
}
DrawQueue& RenderModule::queue() {
    return impl_->queue;
}
const DrawQueue& RenderModule::queue() const {
    return impl_->queue;
}
Vec2 RenderModule::screenSize() const {
    return impl_->screenSize();
}
float RenderModule::pixelScale() const {
    return impl_->surface ? impl_->surface->pixelScale() : 1.0f;
}

void RenderModule::setFullscreen(bool on) {
    if (impl_->surface) impl_->surface->setFullscreen(on);
}
// Each side is limited on its own, so the proportions can change: 2560x1440 on a display with
// 1920x1040 usable becomes 1920x1040. If the display's bounds cannot be read, the size is used as
// asked.
void RenderModule::setWindowSize(int width, int height) {
    if (!impl_->surface || !impl_->surface->isWindow()) return;
    SDL_Window* w = SDL_GetWindowFromID(impl_->surface->windowId());
    if (!w) return;
    // Never larger than the display the window is on (a phone's screen decides it anyway).
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(w), &usable) == 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_SetWindowSize(w, width, height);
}

bool RenderModule::hitFlash() const {
    return impl_->hitFlash;
}

void RenderModule::setHitFlash(bool on) {
    impl_->hitFlash = on;
}

bool RenderModule::presentsOnVsync() const {
    return impl_->surface && impl_->surface->vsync();
}

bool RenderModule::fullscreen() const {
    return impl_->surface && impl_->surface->fullscreen();
}

void RenderModule::setArtDirectory(std::string dir) {
    impl_->atlas.setArtDirectory(std::move(dir));
}
const std::string& RenderModule::artDirectory() const {
    return impl_->atlas.artDirectory();
}
bool RenderModule::hasSprite(const std::string& name) const {
    return impl_->atlas.knows(name);
}
size_t RenderModule::cachedTextCount() const {
    return impl_->text ? impl_->text->size() : 0;
}

// Each load starts the allowance afresh, even if the previous scene's held frames were not used
// up.
void RenderModule::sceneLoaded(Engine&) {
    impl_->holdable = kMaxHeldFrames;
}

void RenderModule::beginFrame(Engine&) {
    impl_->queue.clear();
}

void RenderModule::lateUpdate(Engine& engine) {
    Camera* cam = Camera::main(engine.world());
    if (!cam) return;
    Vec3 camPos = cam->transform().position();
    // The viewport goes in before visibleSize() is asked, because the visible width follows from
    // the screen's proportions; the other way round, the layers would be fitted to the previous
    // size for a frame after a resize.
    cam->setViewportSize(impl_->screenSize());
    Vec2 visible = cam->visibleSize();
    engine.world().forEachActive<ParallaxLayer>([&](ParallaxLayer& layer) {
        if (layer.enabled()) layer.follow(camPos, visible);
    });
}

void RenderModule::render(Engine& engine) {
    Impl& m = *impl_;
    ++m.frame;
    World& world = engine.world();
    Vec2 screen = m.screenSize();
    // Every active camera gets the size, not just the main one, so that coordinate conversions on
    // the others are right too.
    world.forEachActive<Camera>([&](Camera& c) { c.setViewportSize(screen); });

    CameraView view;
    view.viewport = screen;
    if (Camera* cam = Camera::main(world)) {
        Vec3 p = cam->transform().position();
        view.center = {p.x, p.y};
        view.pixelsPerUnit = cam->pixelsPerUnit();
        view.background = cam->backgroundColor;
    } else {
        // Without a camera the view is 10 world units high, as with a camera's default
        // orthographicSize of 5: on a 720 pixel screen that is 72 pixels per unit.
        view.pixelsPerUnit = screen.y / 10.0f;
    }
    // Runs before the check for a surface, so headless runs get the complete, sorted queue as
    // well.
    m.sprites.build(world, view, m.atlas, m.queue, m.hitFlash);
    m.lastView = view;
    if (!m.surface) return;
    // Offscreen frames are never spread, since nobody would see the held ones and pixel tests need
    // whole pictures.
    bool spread = m.surface->isWindow() && m.holdable > 0;
    if (spread) m.budget.open(kCreationSeconds);
    m.drawLast();
    // The refusal count is read just below, so close() must leave it standing. Closing here also
    // lets a later capture() make whatever textures this draw had to leave out.
    m.budget.close();
    m.drawn = true;
    // A frame with refused textures is drawn but not shown. Eight such frames in a row bring
    // holdable from 8 to 0; the ninth then draws without a limit and is presented, whatever it
    // costs. The first complete frame sets holdable to 0 and so ends the holding early.
    if (spread && m.budget.refused() > 0) {
        --m.holdable;
    } else {
        m.holdable = 0;
        m.surface->present();
    }
    // Eviction follows the draw, so what this frame used already carries the current frame number
    // and stays. Held frames count as frames here too.
    m.text->evictUnused(m.frame, kTextKeepFrames);
    m.atlas.evictSized(m.frame, kTextKeepFrames);
}

// For a window this draws with the queue and view of the last render(), so it must come before
// beginFrame clears the queue, or the picture lacks its items. An offscreen surface keeps its
// pixels and is just read.
FrameImage RenderModule::capture() {
    Impl& m = *impl_;
    if (!m.surface) return {};
    // A window's back buffer is undefined after presenting, so the last frame is drawn again.
    if (m.surface->isWindow() && m.drawn) m.drawLast();
    return m.surface->readPixels();
}

bool RenderModule::saveScreenshot(const std::string& pngPath) {
    if (!impl_->surface) {
        Log::error("RenderModule: no screenshot to " + pngPath + " in headless mode (nothing is drawn)");
        return false;
    }
    FrameImage img = capture();
    if (img.empty()) return false;
    // The SDL surface borrows the pixels of img and does not copy them, so img must stay alive and
    // unchanged until SDL_FreeSurface. Rows are packed, hence a pitch of width * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                        img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error("RenderModule: screenshot " + pngPath + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) Log::error("RenderModule: cannot write screenshot " + pngPath + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void RenderModule::handleEvent(const SDL_Event& e) {
    if (!impl_->surface || !impl_->surface->isWindow()) return;
    // Repeats are dropped because holding the key down would otherwise flip fullscreen back and
    // forth; keys meant for another window are ignored.
    if (e.type != SDL_KEYDOWN || e.key.repeat || e.key.windowID != impl_->surface->windowId()) return;
    SDL_Keycode key = e.key.keysym.sym;
    bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (key == SDLK_F11 || altEnter) toggleFullscreen();
}

} // namespace triada
