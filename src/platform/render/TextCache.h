#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace triada {

class CreationBudget;

// Rendered text lines as white textures (the draw tints them), keyed by text, size, face, wrap
// width and alignment, so a label that shows the same text every frame costs one copy.
// Entries not drawn for a while are dropped.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void setRenderer(SDL_Renderer* renderer);
    // While the budget refuses, texts not made yet come back as nullptr.
    void setBudget(CreationBudget* budget) { budget_ = budget; }
    // nullptr for empty text or when no font could be opened.
    const Entry* get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                     uint64_t frame);
    // The size of a text as `get` renders it, and the box its glyphs cover inside that (pixels
    // from the top-left; empty for blank text). Needs no renderer: layout checks use it.
    struct Measure {
        int width = 0, height = 0;
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    };
    Measure measure(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
    // Drops entries last drawn more than `maxAge` frames before `frame`.
    void evictUnused(uint64_t frame, uint64_t maxAge);
    size_t size() const { return entries_.size(); }

private:
    _TTF_Font* font(int pixelSize, bool bold);
    SDL_Surface* render(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
    void release();

    SDL_Renderer* renderer_ = nullptr;
    CreationBudget* budget_ = nullptr;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    bool fontMissingReported_ = false;
};

} // namespace triada
