#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace triada {

// Sprites by name: a PNG in the art folder wins, else the procedural painter of that name, else
// a magenta placeholder (reported once per name). Textures are made on first use; without a
// renderer (headless) the atlas only answers which names it knows.
class SpriteAtlas {
public:
    struct Sprite {
        SDL_Surface* pixels = nullptr;  // RGBA32, kept to derive the flat white shape
        SDL_Texture* texture = nullptr;
        SDL_Texture* flat = nullptr;    // made on first Blink
        int width = 0, height = 0;
        bool placeholder = false;
    };

    explicit SpriteAtlas(std::string artDir);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    void setRenderer(SDL_Renderer* renderer);
    void setArtDirectory(std::string dir);
    const std::string& artDirectory() const { return artDir_; }

    bool knows(const std::string& name) const;
    // Logs once for a name the atlas cannot draw; true when the name is known.
    bool check(const std::string& name);
    const Sprite& sprite(const std::string& name);
    // The sprite's shape in flat white, for the Blink material.
    SDL_Texture* flatTexture(const std::string& name);

private:
    Sprite make(const std::string& name);
    void release();

    std::string artDir_;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Sprite> sprites_;
    mutable std::unordered_map<std::string, bool> known_;
    std::unordered_set<std::string> reported_;
};

} // namespace triada
