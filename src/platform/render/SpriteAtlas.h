#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace triada {

class CreationBudget;

// Sprites by name: a PNG in the art folder wins, else the procedural painter of that name, else
// a magenta placeholder (reported once per name). Textures are made on first use; without a
// renderer (headless) the atlas only answers which names it knows.
class SpriteAtlas {
public:
    struct Sprite {
        SDL_Surface* pixels = nullptr; // RGBA32, kept to derive the flat white shape
        SDL_Texture* texture = nullptr;
        SDL_Texture* flat = nullptr; // made on first Blink
        int width = 0, height = 0;
        bool placeholder = false;
    };

    explicit SpriteAtlas(std::string artDir);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    void setRenderer(SDL_Renderer* renderer);
    // While the budget refuses, sprites and textures not made yet come back empty (nullptr).
    void setBudget(CreationBudget* budget) { budget_ = budget; }
    void setArtDirectory(std::string dir);
    const std::string& artDirectory() const { return artDir_; }

    bool knows(const std::string& name) const;
    // Logs once for a name the atlas cannot draw; true when the name is known.
    bool check(const std::string& name);
    const Sprite& sprite(const std::string& name);
    // The sprite's shape in flat white, for the Blink material.
    SDL_Texture* flatTexture(const std::string& name);

    // For the software renderer, which scales, mirrors and turns slowly on every copy: the sprite
    // already stretched to w x h pixels, mirrored or flat white, and turned clockwise on screen by
    // whole degrees (the texture then covers the turned box), made once and kept while it is
    // drawn. Entries not used for `maxAge` frames are dropped by evictSized.
    SDL_Texture* sized(const std::string& name, bool flat, bool mirrored, int w, int h, int turnDeg,
                       uint64_t frame);
    // One square piece (kTile pixels a side, less at the right and bottom edges) of the sprite
    // stretched to w x h, not turned: large sprites (the ground, far hills) are drawn in pieces
    // so that only what the screen shows is made and kept.
    static constexpr int kTile = 256;
    SDL_Texture* sizedTile(const std::string& name, bool flat, bool mirrored, int w, int h, int col, int row,
                           uint64_t frame);
    void evictSized(uint64_t frame, uint64_t maxAge);
    // A stretched texture with no see-through pixel: drawn untinted it may simply be copied, the
    // software renderer's fastest path (skies and ground bodies cover much of the screen). Wholly
    // clear pieces of a tiled sprite (the empty sky above a background layer) are not made at
    // all: sizedTile answers nullptr for them once they are known.
    bool opaque(SDL_Texture* texture) const;
    // The part of a stretched piece that is not wholly clear, in its pixels (x, y, w, h); the
    // whole piece when it was not measured. Drawing only that part skips the empty sky above a
    // background layer's skyline.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Box content(SDL_Texture* texture, int w, int h) const;
    size_t sizedCount() const { return sized_.size(); }

private:
    Sprite make(const std::string& name);
    static std::string sizedKey(const std::string& name, int w, int h, const std::string& part, bool flat,
                                bool mirrored);
    // The cached texture (marked used in `frame`), or nullptr when it was not made yet.
    SDL_Texture** findSized(const std::string& key, uint64_t frame);
    // The sprite's pixels, mirrored and/or flat white; the caller frees it.
    SDL_Surface* prepared(const Sprite& s, bool flat, bool mirrored) const;
    void release();

    std::string artDir_;
    SDL_Renderer* renderer_ = nullptr;
    CreationBudget* budget_ = nullptr;
    bool refused();
    struct Sized {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, Sized> sized_;
    mutable std::unordered_map<std::string, bool> known_;
    std::unordered_set<std::string> reported_;
    struct Measure {
        bool opaque = false;
        Box content;
    };
    std::unordered_map<SDL_Texture*, Measure> measured_;
    void measure(SDL_Texture* texture, const uint8_t* pixels, int pitch, int w, int h);
    void forget(SDL_Texture* texture);
};

} // namespace triada
