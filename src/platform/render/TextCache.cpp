/*
 * Turns strings into textures through SDL_ttf and keeps them between frames. On a miss, a lookup
 * asks the budget, opens or reuses a font, renders a surface and uploads it to the renderer.
 * Measuring shares the font and render steps but reads the pixels on the CPU and keeps no result.
 * Textures are dropped when the renderer changes, while fonts stay open until destruction.
 */
#include "platform/render/TextCache.h"

#include "platform/render/CreationBudget.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace triada {

namespace {

const char* fontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

} // namespace

TextCache::TextCache() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Log::error(std::string("TextCache: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    release();
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
}

void TextCache::release() {
    for (auto& [key, e] : entries_)
        SDL_DestroyTexture(e.texture);
    entries_.clear();
}

// Textures belong to the renderer that made them, so they are destroyed before the pointer is
// replaced.
void TextCache::setRenderer(SDL_Renderer* renderer) {
    release();
    renderer_ = renderer;
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    // The key holds the clamped size, so requests for 2 and 4 share one font.
    auto key = std::pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath(bold), pixelSize);
    if (!f && !fontMissingReported_) {
        fontMissingReported_ = true;
        Log::error(std::string("TextCache: cannot open font ") + fontPath(bold) + ": " + TTF_GetError() +
                   "; texts are not drawn");
    }
    // A failed open is stored as nullptr too, so the file is not tried again on every call.
    fonts_.emplace(key, f);
    return f;
}

// The result points into the map: later inserts leave it valid, but evictUnused and setRenderer
// may destroy it.
const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                       int align, uint64_t frame) {
    if (text.empty() || !renderer_) return nullptr;
    std::string key = text;
    // The zero byte ends the text, so its own digits cannot run into the size: "Lv 1" at 24 bold,
    // wrap 300, align 0 ends in 24b300a0.
    key += '\0';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" +
           std::to_string(align);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    // A refusal stores nothing, so the same text is tried again on the next call.
    if (budget_ && !budget_->allows()) return nullptr;
    Entry e;
    e.lastUsed = frame;
    if (SDL_Surface* s = render(text, pixelSize, bold, wrapWidth, align)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is stored without a texture and answers nullptr until it is evicted.
    auto& stored = entries_.emplace(std::move(key), e).first->second;
    return stored.texture ? &stored : nullptr;
}

SDL_Surface* TextCache::render(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    // Set before each render because one font serves texts of every alignment.
    TTF_SetFontWrappedAlign(f, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
    return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(std::max(0, wrapWidth)));
}

TextCache::Measure TextCache::measure(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align) {
    Measure m;
    if (text.empty()) return m;
    SDL_Surface* raw = render(text, pixelSize, bold, wrapWidth, align);
    if (!raw) return m;
    // In this format alpha is the top byte of each 32-bit pixel, which the scan below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return m;
    m.width = s->w;
    m.height = s->h;
    // Left and top start at the far edge so the first inked pixel lowers them. Right and bottom
    // are exclusive: ink in columns 3 to 9 gives 3 and 10.
    m.inkLeft = s->w;
    m.inkTop = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            if ((px >> 24) < 96) continue; // faint edges of the glyphs do not count
            m.inkLeft = std::min(m.inkLeft, x);
            m.inkTop = std::min(m.inkTop, y);
            m.inkRight = std::max(m.inkRight, x + 1);
            m.inkBottom = std::max(m.inkBottom, y + 1);
        }
    if (m.inkRight <= m.inkLeft) m.inkLeft = m.inkTop = m.inkRight = m.inkBottom = 0;
    SDL_FreeSurface(s);
    return m;
}

void TextCache::evictUnused(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Unsigned subtraction, so `frame` must not lie before lastUsed. With maxAge 60, an entry
        // used in frame 100 survives frame 160 and goes in 161.
        if (frame - it->second.lastUsed > maxAge) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace triada
