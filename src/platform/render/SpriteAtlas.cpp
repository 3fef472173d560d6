#include "platform/render/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/render/art/SpriteArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

namespace triada {

namespace {

SDL_Surface* surfaceFromCanvas(const ArtCanvas& canvas) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const auto& px = canvas.pixels();
    for (int y = 0; y < canvas.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &px[static_cast<size_t>(y) * canvas.width() * 4],
                    static_cast<size_t>(canvas.width()) * 4);
    return s;
}

ArtCanvas placeholderCanvas() {
    ArtCanvas c(16, 16);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) c.rect(i * 4.0f, j * 4.0f, 4, 4, (i + j) % 2 ? rgb(0xff00ff) : rgb(0x200020));
    return c;
}

} // namespace

SpriteAtlas::SpriteAtlas(std::string artDir) : artDir_(std::move(artDir)) {}

SpriteAtlas::~SpriteAtlas() { release(); }

void SpriteAtlas::release() {
    for (auto& [name, s] : sprites_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        if (s.flat) SDL_DestroyTexture(s.flat);
        if (s.pixels) SDL_FreeSurface(s.pixels);
    }
    sprites_.clear();
}

void SpriteAtlas::setRenderer(SDL_Renderer* renderer) {
    release();
    renderer_ = renderer;
}

void SpriteAtlas::setArtDirectory(std::string dir) {
    release();
    known_.clear();
    reported_.clear();
    artDir_ = std::move(dir);
}

bool SpriteAtlas::knows(const std::string& name) const {
    auto it = known_.find(name);
    if (it != known_.end()) return it->second;
    std::error_code ec;
    bool k = findSpriteArt(name) || std::filesystem::is_regular_file(artDir_ + "/" + name + ".png", ec);
    known_.emplace(name, k);
    return k;
}

bool SpriteAtlas::check(const std::string& name) {
    if (knows(name)) return true;
    if (reported_.insert(name).second)
        Log::warning("SpriteAtlas: no sprite named '" + name + "' (no procedural art and no " + artDir_ + "/" + name +
                     ".png); drawing the magenta placeholder");
    return false;
}

SpriteAtlas::Sprite SpriteAtlas::make(const std::string& name) {
    Sprite s;
    std::string png = artDir_ + "/" + name + ".png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(png, ec)) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            s.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        } else {
            Log::error("SpriteAtlas: cannot read " + png + " for sprite '" + name + "': " + IMG_GetError() +
                       "; using the procedural art");
        }
    }
    if (!s.pixels) {
        check(name);
        const SpriteArt* art = findSpriteArt(name);
        if (art) {
            ArtCanvas canvas(art->width, art->height);
            art->paint(canvas);
            s.pixels = surfaceFromCanvas(canvas);
        } else {
            s.pixels = surfaceFromCanvas(placeholderCanvas());
            s.placeholder = true;
        }
    }
    if (!s.pixels) return s;
    s.width = s.pixels->w;
    s.height = s.pixels->h;
    s.texture = SDL_CreateTextureFromSurface(renderer_, s.pixels);
    if (s.texture) {
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.texture, s.placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return s;
}

const SpriteAtlas::Sprite& SpriteAtlas::sprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    return sprites_.emplace(name, make(name)).first->second;
}

SDL_Texture* SpriteAtlas::flatTexture(const std::string& name) {
    Sprite& s = const_cast<Sprite&>(sprite(name));
    if (s.flat || !s.pixels) return s.flat;
    SDL_Surface* white = SDL_ConvertSurfaceFormat(s.pixels, SDL_PIXELFORMAT_RGBA32, 0);
    if (!white) return nullptr;
    for (int y = 0; y < white->h; ++y) {
        auto* row = static_cast<uint8_t*>(white->pixels) + y * white->pitch;
        for (int x = 0; x < white->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    s.flat = SDL_CreateTextureFromSurface(renderer_, white);
    SDL_FreeSurface(white);
    if (s.flat) {
        SDL_SetTextureBlendMode(s.flat, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.flat, SDL_ScaleModeLinear);
    }
    return s.flat;
}

} // namespace triada
