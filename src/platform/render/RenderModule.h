#pragma once

#include "platform/app/SdlEventSink.h"
#include "platform/core/EngineModule.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameImage.h"

#include <memory>
#include <string>

namespace triada {

class Camera;

// Draws the frame. Every frame, in all modes: beginFrame clears the queue, UI adds its
// screen-space items during lateUpdate, render() adds an item for every active sprite renderer,
// sorts (world items by layer and order, then screen items by layer and order) and draws world
// items through the main camera and screen items on top. Headless mode only fills the queue;
// offscreen draws with the software renderer into a surface; windowed opens a resizable,
// high-DPI aware window.
class RenderModule : public EngineModule, public SdlEventSink {
public:
    enum class Mode { Headless, Offscreen, Windowed };
    // Which SDL renderer a window uses. Auto takes the accelerated one unless it is a software
    // rasteriser behind OpenGL (llvmpipe and the like, which spread each frame over every core)
    // or there is none; then SDL's own single-threaded software renderer draws faster.
    enum class RendererChoice { Auto, Gpu, Software };

    // Headless keeps a nominal screen size so that UI layout and camera conversions still work.
    static std::unique_ptr<RenderModule> headless(int width = 1280, int height = 720);
    static std::unique_ptr<RenderModule> offscreen(int width, int height);
    // Falls back to a software renderer when no accelerated one is available; throws
    // std::runtime_error when no window can be opened at all.
    static std::unique_ptr<RenderModule> windowed(std::string title, int width, int height,
                                                  RendererChoice choice = RendererChoice::Auto);
    ~RenderModule() override;

    Mode mode() const;
    DrawQueue& queue();
    const DrawQueue& queue() const;

    // Drawable size in pixels (screen-space units).
    Vec2 screenSize() const;
    // Drawable pixels per window coordinate (2 on a high-DPI display); mouse positions from SDL
    // are in window coordinates and are multiplied by this for screen space.
    float pixelScale() const;

    void setFullscreen(bool on);
    bool fullscreen() const;
    // A window whose renderer waits for the display's vsync on every present.
    bool presentsOnVsync() const;
    void toggleFullscreen() { setFullscreen(!fullscreen()); }
    // The window's size in window coordinates when not fullscreen; nothing without a window.
    void setWindowSize(int width, int height);
    // Off: sprites with the hit-flash material ("Blink") are drawn with their own picture.
    void setHitFlash(bool on);
    bool hitFlash() const;

    // Folder of PNG files that replace procedural sprites by name (<dir>/<name>.png).
    // Defaults to the project's assets/art. Already created textures are dropped.
    void setArtDirectory(std::string dir);
    const std::string& artDirectory() const;
    // Whether the atlas knows the name (procedural art or a PNG override).
    bool hasSprite(const std::string& name) const;

    // The pixels of the last drawn frame (empty in headless mode).
    FrameImage capture();
    // Writes the last drawn frame as PNG; false (and a log line) in headless mode or on error.
    bool saveScreenshot(const std::string& pngPath);

    // Text textures currently cached (for tests and the benchmark).
    size_t cachedTextCount() const;

    // The frames after a load may make the scene's textures over several draws (see render).
    void sceneLoaded(Engine& engine) override;
    void beginFrame(Engine& engine) override;
    void lateUpdate(Engine& engine) override;
    void render(Engine& engine) override;
    void handleEvent(const SDL_Event& e) override;

    struct Impl;

private:
    explicit RenderModule(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace triada
