/*
 * Creates and owns the SDL objects a frame is drawn to: a memory surface with a software renderer,
 * or a window with the renderer that suits the machine. Both factories fill an object step by step
 * and throw when a step fails; the destructor then frees just what was made so far. A null window_
 * marks the offscreen kind, and the window-only queries answer with neutral values for it. Frames
 * leave through present() for the screen or readPixels() for a copy.
 */
#include "platform/render/RenderSurface.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace triada {

namespace {

// The flag is set before the attempt, so a failure is logged once and not tried again; creating a
// surface goes on without PNG support.
void initImages() {
    static bool done = false;
    if (done) return;
    done = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::error(std::string("RenderSurface: PNG support unavailable: ") + IMG_GetError());
}

// The OpenGL driver's name for its renderer ("llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa Intel(R)
// UHD Graphics 620"), or "" when the SDL renderer does not draw through OpenGL.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // rfind with position 0 tests for a prefix, so both "opengl" and "opengles2" pass, while
    // "direct3d" or "metal" give "".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time through SDL, so the program need not link against OpenGL itself. The
    // call is valid only while a context is current, which is checked next.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) return "";
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// "llvmpipe (LLVM 15.0.6, 256 bits)" gives true, "Mesa Intel(R) UHD Graphics 620" false. An empty
// name, from a renderer that is not OpenGL, counts as hardware.
bool softwareRasteriser(const std::string& glName) {
    std::string lower;
    for (char c : glName) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// SDL's software renderer into the window's own framebuffer. Without the hint SDL would show
// that framebuffer through an OpenGL texture, which is the software rasteriser again.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the machine shows a graphics device at all. Without one, OpenGL can only be a software
// rasteriser, and finding that out by opening it costs tens of milliseconds at start.
bool gpuDevicePresent() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    // With the error code a missing /dev/dri yields an empty loop instead of an exception. Names
    // such as card0 or renderD128 count as a device.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("card", 0) == 0 || e.path().filename().string().rfind("render", 0) == 0)
            return true;
    return false;
#else
    return true;
#endif
}

// Fills `why` on every path, for the log. Gpu skips both checks for software rasterisers but still
// falls back to software when no accelerated renderer can be made. Null comes back only when the
// last attempt fails too, and the caller then reports SDL's error.
SDL_Renderer* openRenderer(SDL_Window* window, RenderModule::RendererChoice choice, std::string& why) {
    using Choice = RenderModule::RendererChoice;
    if (choice == Choice::Software) {
        why = "asked for";
        return softwareRenderer(window);
    }
    if (choice == Choice::Auto && !gpuDevicePresent()) {
        why = "no graphics device";
        return softwareRenderer(window);
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        why = std::string("no accelerated renderer: ") + SDL_GetError();
        return softwareRenderer(window);
    }
    std::string gl = glRendererName(r);
    if (choice == Choice::Auto && softwareRasteriser(gl)) {
        why = "the accelerated one is a software rasteriser (" + gl + ")";
        // A window can have only one renderer, so this one must go before the software one is
        // created.
        SDL_DestroyRenderer(r);
        return softwareRenderer(window);
    }
    why = gl.empty() ? std::string(choice == Choice::Gpu ? "asked for" : "accelerated") : gl;
    return r;
}

} // namespace

std::unique_ptr<RenderSurface> RenderSurface::offscreen(int width, int height) {
    initImages();
    std::unique_ptr<RenderSurface> s(new RenderSurface);
    // ARGB8888 has the fastest blending blitters in the software renderer.
    s->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s->target_)
        throw std::runtime_error("RenderModule offscreen: cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " surface: " + SDL_GetError());
    s->renderer_ = SDL_CreateSoftwareRenderer(s->target_);
    if (!s->renderer_)
        throw std::runtime_error(std::string("RenderModule offscreen: no software renderer: ") +
                                 SDL_GetError());
    // This mode applies to filled rectangles, not textures, which carry their own. SDL starts with
    // no blending, and translucent fills would come out opaque.
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    return s;
}

std::unique_ptr<RenderSurface> RenderSurface::windowed(const std::string& title, int width, int height,
                                                       RenderModule::RendererChoice choice) {
    initImages();
    std::unique_ptr<RenderSurface> s(new RenderSurface);
    // SDL counts these calls, so the matching quit in the destructor leaves video running for
    // other users. ownsVideo_ is set only after success, to keep the count even.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("RenderModule window: SDL video init failed: ") +
                                 SDL_GetError());
    s->ownsVideo_ = true;
    // SDL reads this hint when a texture is created, so it must be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s->window_)
        throw std::runtime_error("RenderModule window '" + title + "': cannot open: " + SDL_GetError());
    std::string why;
    s->renderer_ = openRenderer(s->window_, choice, why);
    if (!s->renderer_)
        throw std::runtime_error("RenderModule window '" + title + "': no renderer: " + SDL_GetError());
    SDL_RendererInfo info;
    std::string name = SDL_GetRendererInfo(s->renderer_, &info) == 0 ? info.name : "unknown";
    Log::info("RenderModule window: renderer '" + name + "' (" + why + ")");
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    return s;
}

// The renderer goes first because it draws into the window or the surface; video shuts down last,
// once no window is left.
RenderSurface::~RenderSurface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t RenderSurface::windowId() const {
    // SDL gives no window the id 0, so it can stand for "no window".
    return window_ ? SDL_GetWindowID(window_) : 0;
}

// If the renderer cannot tell, an offscreen target answers with its own size; a window gives 0x0,
// which readPixels turns into an empty image.
Vec2 RenderSurface::drawableSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && target_) {
        w = target_->w;
        h = target_->h;
    }
    return {float(w), float(h)};
}

float RenderSurface::pixelScale() const {
    if (!window_) return 1.0f;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 1280 wide with 2560 drawable pixels gives 2. A width of 0 gives 1 instead of a
    // division by zero.
    return ww > 0 ? drawableSize().x / float(ww) : 1.0f;
}

void RenderSurface::setFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning(std::string("RenderModule window: fullscreen switch failed: ") + SDL_GetError());
}

bool RenderSurface::fullscreen() const {
    // The desktop flag includes the bit of ordinary fullscreen, so either kind counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool RenderSurface::vsync() const {
    // SDL's software renderer may report vsync it does not wait for: only the accelerated one counts.
    SDL_RendererInfo info;
    const Uint32 both = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    return window_ && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & both) == both;
}

void RenderSurface::present() {
    SDL_RenderPresent(renderer_);
}

// RGBA32 means the byte order R, G, B, A on any processor, which is what FrameImage::at expects.
// On failure the result is an empty image, so callers check empty() before using it. A window must
// be read after drawing and before presenting.
FrameImage RenderSurface::readPixels() const {
    FrameImage img;
    Vec2 size = drawableSize();
    img.width = int(size.x);
    img.height = int(size.y);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) !=
        0) {
        Log::error(std::string("RenderModule: reading the frame's pixels failed: ") + SDL_GetError());
        return {};
    }
    return img;
}

} // namespace triada
