#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace triada::shots {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

inline Shot load(const std::string& path) {
    Shot s;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return s;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    s.w = rgb->w;
    s.h = rgb->h;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            s.px.push_back(static_cast<uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF);
    SDL_FreeSurface(rgb);
    return s;
}

inline int channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
inline bool near(uint32_t a, uint32_t b, int tol) {
    for (int s : {0, 8, 16})
        if (std::abs(channel(a, s) - channel(b, s)) > tol) return false;
    return true;
}

// A box of the picture that must hold at least `least` pixels of a kind.
struct Region {
    const char* what;
    int x0, y0, x1, y1;
    bool (*kind)(uint32_t);
    int least;
};

// Counts pixels in a box that match a predicate.
template <class F> int count(const Shot& s, int x0, int y0, int x1, int y1, F pred) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x)
            if (pred(s.at(x, y))) ++n;
    return n;
}

// Runs the game binary on `scene` for `frames` frames at 1280x720 with a fresh store and reads
// the screenshot of the last frame; `keep` (when not empty) gets a copy of the picture.
inline Shot takeShot(const std::string& scene, int frames, const std::string& extra, const std::string& keep = "") {
    const std::string stem = "triada-shot-" + std::to_string(::getpid());
    auto file = std::filesystem::temp_directory_path() / (stem + ".png");
    auto prefs = std::filesystem::temp_directory_path() / (stem + ".db");
    std::filesystem::remove(file);
    std::string cmd = std::string(TRIADA_BINARY) + " --scene '" + scene + "' --frames " + std::to_string(frames) +
                      " --width 1280 --height 720 --seed 3 --prefs " + prefs.string() + " --screenshot " +
                      file.string() + " " + extra;
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(rc, 0) << cmd;
    Shot s = load(file.string());
    if (!keep.empty()) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    for (auto ext : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(prefs.string() + ext);
    return s;
}

} // namespace triada::shots
