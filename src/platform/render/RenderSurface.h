#pragma once

#include "platform/core/Math.h"
#include "platform/render/FrameImage.h"
#include "platform/render/RenderModule.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace triada {

// Where frames go: an offscreen surface drawn by the software renderer, or a window with an
// accelerated (vsync) renderer or SDL's software one (see RenderModule::RendererChoice).
class RenderSurface {
public:
    static std::unique_ptr<RenderSurface> offscreen(int width, int height);
    static std::unique_ptr<RenderSurface> windowed(const std::string& title, int width, int height,
                                                   RenderModule::RendererChoice choice);
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool isWindow() const { return window_ != nullptr; }
    uint32_t windowId() const;
    Vec2 drawableSize() const;
    float pixelScale() const;

    void setFullscreen(bool on);
    bool fullscreen() const;

    void present();
    // True when present() waits for the display's vertical sync.
    bool vsync() const;
    // The current contents of the render target.
    FrameImage readPixels() const;

private:
    RenderSurface() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
};

} // namespace triada
