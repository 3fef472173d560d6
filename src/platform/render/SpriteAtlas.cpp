/*
 * Supplies textures for named sprites and keeps them until they are released or evicted. make()
 * takes the picture from a PNG, else from procedural art, else from a placeholder, and keeps the
 * pixels beside the base texture. sized() and sizedTile() derive textures from those pixels at an
 * exact screen size and cache them under a key of name, size, turn or tile, and flags. Those
 * derived textures are also measured for opacity and visible area, by texture pointer, so a drawer
 * can copy less. A budget may refuse new work for the moment, in which case callers get no texture
 * and can ask again.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/render/CreationBudget.h"

#include "platform/core/Log.h"
#include "platform/render/art/SpriteArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace triada {

namespace {

// Returns a surface the caller must free, or null if SDL cannot allocate it. Rows are copied one
// at a time because the surface's pitch may be larger than width * 4.
SDL_Surface* surfaceFromCanvas(const ArtCanvas& canvas) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const auto& px = canvas.pixels();
    for (int y = 0; y < canvas.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    &px[static_cast<size_t>(y) * canvas.width() * 4],
                    static_cast<size_t>(canvas.width()) * 4);
    return s;
}

// A 16 by 16 checkerboard of 4 pixel squares, with the colour picked by whether column plus row is
// odd.
ArtCanvas placeholderCanvas() {
    ArtCanvas c(16, 16);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            c.rect(i * 4.0f, j * 4.0f, 4, 4, (i + j) % 2 ? rgb(0xff00ff) : rgb(0x200020));
    return c;
}

// The picture turned clockwise (on screen) about its centre into its bounding box, sampled
// bilinearly with premultiplied alpha so that edges do not darken.
SDL_Surface* turnedCopy(SDL_Surface* src, float degClockwise) {
    float a = degClockwise * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    int w = src->w, h = src->h;
    // The size of the turned bounding box, rounded up: 100 by 100 at 45 degrees needs 70.7 + 70.7
    // = 141.4, so 142 pixels each way.
    int ow = static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s)));
    int oh = static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    auto texel = [&](int x, int y, float* acc, float wgt) {
        // Positions outside the picture add nothing, so they count as clear and the turned edges
        // fade out smoothly.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const uint8_t* p = static_cast<const uint8_t*>(src->pixels) + y * src->pitch + x * 4;
        float al = p[3] / 255.0f * wgt;
        acc[0] += p[0] * al;
        acc[1] += p[1] * al;
        acc[2] += p[2] * al;
        acc[3] += al;
    };
    for (int y = 0; y < oh; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < ow; ++x) {
            // Works backwards from each output pixel to the source, which leaves no holes. The
            // half pixel shifts move between pixel indexes and pixel centres, and both pictures
            // are turned about their middles.
            float dx = x + 0.5f - ow * 0.5f, dy = y + 0.5f - oh * 0.5f;
            float sx = dx * c + dy * s + w * 0.5f - 0.5f, sy = -dx * s + dy * c + h * 0.5f - 0.5f;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            float acc[4] = {0, 0, 0, 0};
            texel(x0, y0, acc, (1 - fx) * (1 - fy));
            texel(x0 + 1, y0, acc, fx * (1 - fy));
            texel(x0, y0 + 1, acc, (1 - fx) * fy);
            texel(x0 + 1, y0 + 1, acc, fx * fy);
            uint8_t* o = row + x * 4;
            // Nothing visible contributed; this also avoids dividing by zero below.
            if (acc[3] <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // The sums are weighted by alpha, so dividing by the total alpha gives back the plain
            // colour.
            for (int k = 0; k < 3; ++k)
                o[k] = static_cast<uint8_t>(std::clamp(acc[k] / acc[3], 0.0f, 255.0f));
            o[3] = static_cast<uint8_t>(std::clamp(acc[3] * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

// The part [x0, x0 + out->w) x [y0, y0 + out->h) of `src` stretched to fullW x fullH, sampled
// bilinearly with premultiplied alpha like a whole-sprite stretch, so that pieces meet without
// seams. Wholly opaque and wholly clear neighbourhoods (most of a sprite) take a short path.
// Mirrored reads the source right to left; flat paints every visible pixel white.
void stretchPiece(SDL_Surface* src, uint8_t* outPixels, int outPitch, int outW, int outH, int x0, int y0,
                  int fullW, int fullH, bool mirrored, bool flat) {
    // Sampling positions are worked out once per column and once per row, then combined for each
    // pixel.
    struct Tap {
        int a, b; // neighbouring source columns (or rows), clamped to the picture
        int w;    // weight of b, 0..256
    };
    // start is counted in the full stretched picture, so adjoining pieces sample one common grid.
    // Stretching 4 pixels to 8, output 3 gives u = 3.5 * 0.5 - 0.5 = 1.25: neighbours 1 and 2,
    // with weight 64 of 256 on the second. Output 0 gives u = -0.25, and both neighbours clamp to
    // 0.
    auto taps = [](int n, int start, int full, int srcSize) {
        std::vector<Tap> t(static_cast<size_t>(n));
        float scale = float(srcSize) / float(full);
        for (int i = 0; i < n; ++i) {
            float u = (float(start + i) + 0.5f) * scale - 0.5f;
            int iu = static_cast<int>(std::floor(u));
            t[size_t(i)] = {std::clamp(iu, 0, srcSize - 1), std::clamp(iu + 1, 0, srcSize - 1),
                            static_cast<int>((u - float(iu)) * 256.0f + 0.5f)};
        }
        return t;
    };
    std::vector<Tap> cols = taps(outW, x0, fullW, src->w), rows = taps(outH, y0, fullH, src->h);
    if (mirrored)
        for (Tap& c : cols) {
            // Both neighbours are reflected while the weight stays with b, so in a picture 4 wide
            // the pair 1, 2 becomes 2, 1 and blends in mirrored order.
            c.a = src->w - 1 - c.a;
            c.b = src->w - 1 - c.b;
        }
    for (int y = 0; y < outH; ++y) {
        const Tap& r = rows[size_t(y)];
        const auto* top = static_cast<const uint8_t*>(src->pixels) + r.a * src->pitch;
        const auto* bottom = static_cast<const uint8_t*>(src->pixels) + r.b * src->pitch;
        uint8_t* o = outPixels + y * outPitch;
        for (int x = 0; x < outW; ++x, o += 4) {
            const Tap& c = cols[size_t(x)];
            const uint8_t* p[4] = {top + c.a * 4, top + c.b * 4, bottom + c.a * 4, bottom + c.b * 4};
            // The four weights add up to 256 * 256 = 65536. The opaque path can therefore divide
            // by shifting 16 bits, with 32768 added to round; 255 * 65536 fits easily in an int.
            int wt[4] = {(256 - c.w) * (256 - r.w), c.w * (256 - r.w), (256 - c.w) * r.w, c.w * r.w};
            int alphas = p[0][3] + p[1][3] + p[2][3] + p[3][3];
            if (alphas == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            if (alphas == 4 * 255) {
                for (int k = 0; k < 3; ++k)
                    o[k] = flat ? 255
                                : static_cast<uint8_t>((p[0][k] * wt[0] + p[1][k] * wt[1] + p[2][k] * wt[2] +
                                                        p[3][k] * wt[3] + 32768) >> 16);
                o[3] = 255;
                continue;
            }
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                float al = p[k][3] / 255.0f * float(wt[k]) / 65536.0f;
                acc[0] += p[k][0] * al;
                acc[1] += p[k][1] * al;
                acc[2] += p[k][2] * al;
                acc[3] += al;
            }
            // Still possible although some neighbour is visible: the visible ones may all have
            // weight 0.
            if (acc[3] <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            for (int k = 0; k < 3; ++k)
                o[k] = flat ? 255 : static_cast<uint8_t>(std::clamp(acc[k] / acc[3], 0.0f, 255.0f));
            o[3] = static_cast<uint8_t>(std::clamp(acc[3] * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

} // namespace

SpriteAtlas::SpriteAtlas(std::string artDir) : artDir_(std::move(artDir)) {}

SpriteAtlas::~SpriteAtlas() {
    release();
}

// An unmeasured texture counts as not opaque, so a caller falls back to blending.
bool SpriteAtlas::opaque(SDL_Texture* texture) const {
    auto it = measured_.find(texture);
    return it != measured_.end() && it->second.opaque;
}

// Without a measurement the whole w by h area is reported, so nothing visible gets cut off.
SpriteAtlas::Box SpriteAtlas::content(SDL_Texture* texture, int w, int h) const {
    auto it = measured_.find(texture);
    return it != measured_.end() ? it->second.content : Box{0, 0, w, h};
}

// Finds the smallest box around pixels with non-zero alpha, and whether every pixel has alpha 255.
// Pixels are 4 bytes each with alpha last.
void SpriteAtlas::measure(SDL_Texture* texture, const uint8_t* pixels, int pitch, int w, int h) {
    Measure m;
    // The bounds start inside out, so x1 is still -1 at the end exactly when no pixel is visible,
    // and the box is then left at its default.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    bool anyClear = false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = pixels + y * pitch;
        for (int x = 0; x < w; ++x) {
            uint8_t a = row[x * 4 + 3];
            anyClear |= a != 255;
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    m.opaque = !anyClear;
    m.content = x1 < 0 ? Box{} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    measured_[texture] = m;
}

// The measurement must go together with the texture: SDL may hand out the same address again, and
// the new texture would inherit the old result.
void SpriteAtlas::forget(SDL_Texture* texture) {
    measured_.erase(texture);
    SDL_DestroyTexture(texture);
}

// Sized textures go through forget() because they are measured; base and flat textures are not, so
// they are destroyed directly. The known and reported names stay, since they don't depend on the
// renderer.
void SpriteAtlas::release() {
    for (auto& [key, e] : sized_)
        if (e.texture) forget(e.texture);
    sized_.clear();
    for (auto& [name, s] : sprites_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        if (s.flat) SDL_DestroyTexture(s.flat);
        if (s.pixels) SDL_FreeSurface(s.pixels);
    }
    sprites_.clear();
}

// Textures belong to the renderer that made them, and destroying a renderer frees its textures
// too. Call this while the old renderer still exists, so that release() does not touch freed
// textures.
void SpriteAtlas::setRenderer(SDL_Renderer* renderer) {
    release();
    renderer_ = renderer;
}

void SpriteAtlas::setArtDirectory(std::string dir) {
    release();
    // Which names exist depends on the directory, so the remembered answers and the warnings
    // already given are dropped as well.
    known_.clear();
    reported_.clear();
    artDir_ = std::move(dir);
}

// Both yes and no are remembered, so a PNG added later goes unnoticed until setArtDirectory()
// clears the answers. The error code overload keeps a failed file query from throwing.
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
    // insert() reports true just for a new name, so a missing sprite is logged once and not on
    // every use.
    if (reported_.insert(name).second)
        Log::warning("SpriteAtlas: no sprite named '" + name + "' (no procedural art and no " + artDir_ +
                     "/" + name + ".png); drawing the magenta placeholder");
    return false;
}

// A PNG wins over procedural art of the same name. If it cannot be loaded or converted, pixels
// stays null and the fallbacks below take over.
SpriteAtlas::Sprite SpriteAtlas::make(const std::string& name) {
    Sprite s;
    std::string png = artDir_ + "/" + name + ".png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(png, ec)) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            // Fixed to RGBA32 because the pixel loops in this code expect the bytes in the order
            // red, green, blue, alpha.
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
    // The surface is kept after the upload, as sized, tiled and flat versions are built from it.
    s.texture = SDL_CreateTextureFromSurface(renderer_, s.pixels);
    if (s.texture) {
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        // Nearest sampling keeps the placeholder's squares sharp when it is enlarged.
        SDL_SetTextureScaleMode(s.texture, s.placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return s;
}

// Without a budget nothing is refused.
bool SpriteAtlas::refused() {
    return budget_ && !budget_->allows();
}

const SpriteAtlas::Sprite& SpriteAtlas::sprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    static const Sprite notYet;
    // The shared empty sprite is returned without being stored under the name, so a later call
    // tries again.
    if (refused()) return notYet;
    return sprites_.emplace(name, make(name)).first->second;
}

// The zero character ends the name, so digits at its end cannot run into the width. Sprite "A" at
// 64 by 32, turned 90 and flat, gives "A", a zero, then "64x32r90f"; tiles use "t" with column and
// row in place of "r".
std::string SpriteAtlas::sizedKey(const std::string& name, int w, int h, const std::string& part, bool flat,
                                  bool mirrored) {
    std::string key = name;
    key += '\0';
    key += std::to_string(w) + "x" + std::to_string(h) + part + (flat ? "f" : "") + (mirrored ? "m" : "");
    return key;
}

// Returns a pointer to the stored texture pointer, so a miss (null) differs from a hit whose
// texture is null. A hit also marks the entry as used in this frame, which keeps it from being
// evicted.
SDL_Texture** SpriteAtlas::findSized(const std::string& key, uint64_t frame) {
    auto it = sized_.find(key);
    if (it == sized_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second.texture;
}

SDL_Texture* SpriteAtlas::sized(const std::string& name, bool flat, bool mirrored, int w, int h, int turnDeg,
                                uint64_t frame) {
    std::string key = sizedKey(name, w, h, "r" + std::to_string(turnDeg), flat, mirrored);
    if (SDL_Texture** hit = findSized(key, frame)) return *hit;
    // Returns before anything is stored, so the request can succeed on a later call.
    if (refused()) return nullptr;
    const Sprite& s = sprite(name);
    Sized e;
    e.lastUsed = frame;
    // Outside these limits no texture is built, and the null is cached like any other result.
    if (s.pixels && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        SDL_Surface* src = prepared(s, flat, mirrored);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (src && dst) {
            // A sprite already at the wanted size skips the stretch, and src is used as it is.
            bool same = src->w == w && src->h == h;
            if (same || SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) {
                SDL_Surface* turned = turnDeg ? turnedCopy(same ? src : dst, float(turnDeg)) : nullptr;
                // If turning fails, the unturned picture is shown instead. Mirroring and whitening
                // were done in src, so the order is mirror, stretch, turn.
                SDL_Surface* shown = turned ? turned : same ? src : dst;
                e.texture = SDL_CreateTextureFromSurface(renderer_, shown);
                if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                // Measuring reads the surface, so it has to happen before the surfaces are freed
                // below.
                if (e.texture) measure(e.texture, static_cast<const uint8_t*>(shown->pixels), shown->pitch, shown->w, shown->h);
                if (turned) SDL_FreeSurface(turned);
            }
        }
        if (src) SDL_FreeSurface(src);
        if (dst) SDL_FreeSurface(dst);
    }
    return sized_.emplace(std::move(key), e).first->second.texture;
}

// Works on a converted copy, so the sprite's own pixels stay intact for other variants. The caller
// frees the result.
SDL_Surface* SpriteAtlas::prepared(const Sprite& s, bool flat, bool mirrored) const {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(s.pixels, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
        // Reversing whole 32-bit pixels mirrors the row without mixing up the channels. Whitening
        // then sets the three colour bytes and leaves alpha, which carries the shape.
        if (mirrored) std::reverse(row, row + src->w);
        if (flat)
            for (int x = 0; x < src->w; ++x)
                reinterpret_cast<uint8_t*>(row + x)[0] = reinterpret_cast<uint8_t*>(row + x)[1] =
                    reinterpret_cast<uint8_t*>(row + x)[2] = 255;
    }
    return src;
}

// Builds one piece of a sprite stretched to w by h, without ever making the full picture, so the
// cost follows the pieces asked for.
SDL_Texture* SpriteAtlas::sizedTile(const std::string& name, bool flat, bool mirrored, int w, int h, int col,
                                    int row, uint64_t frame) {
    std::string key = sizedKey(name, w, h, "t" + std::to_string(col) + "," + std::to_string(row), flat, mirrored);
    if (SDL_Texture** hit = findSized(key, frame)) return *hit;
    if (refused()) return nullptr;
    const Sprite& s = sprite(name);
    Sized e;
    e.lastUsed = frame;
    int x0 = col * kTile, y0 = row * kTile;
    // Pieces at the right and bottom edges are cut short: with w = 2 * kTile + 10, column 2 is 10
    // pixels wide. A column or row past the edge gives zero or less and no texture.
    int tw = std::min(kTile, w - x0), th = std::min(kTile, h - y0);
    if (s.pixels && tw > 0 && th > 0) {
        // Written straight into the texture's memory: no surface in between.
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, tw, th);
        void* px = nullptr;
        int pitch = 0;
        if (e.texture && SDL_LockTexture(e.texture, nullptr, &px, &pitch) == 0) {
            stretchPiece(s.pixels, static_cast<uint8_t*>(px), pitch, tw, th, x0, y0, w, h, mirrored, flat);
            // The locked memory is valid only until the unlock, so the pixels are measured first.
            measure(e.texture, static_cast<const uint8_t*>(px), pitch, tw, th);
            SDL_UnlockTexture(e.texture);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            // The null is stored, so later frames find it at once and neither rebuild nor draw an
            // empty piece.
            if (content(e.texture, tw, th).w == 0) forget(e.texture), e.texture = nullptr; // wholly clear
        } else if (e.texture) {
            // This texture was never measured, so it needs no forget().
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    return sized_.emplace(std::move(key), e).first->second.texture;
}

// An entry last used in frame 100 with maxAge 60 stays through frame 160 and goes at 161. The
// subtraction is unsigned, so frame must not be lower than a stored lastUsed, or it wraps to a
// huge age. Null entries go too, which gives them a fresh try. Textures handed out earlier may be
// destroyed here, so don't keep them across this call.
void SpriteAtlas::evictSized(uint64_t frame, uint64_t maxAge) {
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame - it->second.lastUsed > maxAge) {
            if (it->second.texture) forget(it->second.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SpriteAtlas::flatTexture(const std::string& name) {
    // The cast lets the white texture be stored in the cached sprite. sprite() may instead return
    // its shared constant placeholder, but that has no pixels, so the next line returns before
    // anything is written to it.
    Sprite& s = const_cast<Sprite&>(sprite(name));
    // The budget is asked last, only when a texture would really have to be made.
    if (s.flat || !s.pixels || refused()) return s.flat;
    SDL_Surface* white = SDL_ConvertSurfaceFormat(s.pixels, SDL_PIXELFORMAT_RGBA32, 0);
    if (!white) return nullptr;
    for (int y = 0; y < white->h; ++y) {
        auto* row = static_cast<uint8_t*>(white->pixels) + y * white->pitch;
        // Alpha is left alone, so the white version keeps the sprite's outline and soft edges.
        for (int x = 0; x < white->w; ++x)
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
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
